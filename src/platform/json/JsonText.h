#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace rh {

// JSON text to values and back, out of line: the library's parser and writer are templates that
// every file calling them compiles anew (about half of such a file's compile time), so the
// engine and the game parse and write through these and compile them once.

/// Parses `text`; throws as nlohmann::json::parse does (a parse_error on broken text, an
/// out_of_range on a number beyond double range).
nlohmann::json ParseJson(std::string_view text);
/// The same without exceptions: a discarded value (`is_discarded()`) on broken text.
nlohmann::json ParseJsonOrDiscarded(std::string_view text);
/// The text of `value`: compact when `indent` is negative, else one member or item per line,
/// indented by `indent` copies of `fill` per level (as nlohmann::json::dump).
std::string DumpJson(const nlohmann::json& value, int indent = -1, char fill = ' ');

}  // namespace rh
