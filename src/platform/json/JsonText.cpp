/*
 * Thin wrappers over nlohmann::json, differing in how failure is reported.
 */
#include "platform/json/JsonText.h"

#include <nlohmann/json.hpp>

namespace rh {

nlohmann::json ParseJson(std::string_view text) { return nlohmann::json::parse(text.begin(), text.end()); }

nlohmann::json ParseJsonOrDiscarded(std::string_view text) {
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
}

// Throws on a string holding invalid UTF-8, since dump's default error handler is strict.
std::string DumpJson(const nlohmann::json& value, int indent, char fill) { return value.dump(indent, fill); }

}  // namespace rh
