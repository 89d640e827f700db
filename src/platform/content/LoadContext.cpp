/*
 * Links a field loader to its surroundings through one context whose pointers may be null. Without
 * a fault list, reports are dropped silently; without a catalogue or library, lookups find
 * nothing; without a registry or pending list, the request itself becomes a fault. Faults pair the
 * context's file with a JSON pointer built up by JsonChild.
 */
#include "platform/content/LoadContext.h"

#include <nlohmann/json.hpp>

#include "platform/assets/AssetCatalogue.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/TemplateLibrary.h"

namespace rh {

void LoadContext::Fault(const std::string& path, std::string reason) const {
    if (faults) faults->push_back({file, path, std::move(reason)});
}

void LoadContext::Defer(const std::string& path, std::string targetPath, PendingReference::Bind bind) const {
    // The path is walked from the anchor later, so both are needed; otherwise the link is reported
    // now and bind is never called.
    if (!pending || !anchor) {
        Fault(path, "a scene object path is not allowed here (only inside a template or scene)");
        return;
    }
    // The file is copied because a planned build changes its context's file between nodes, before
    // references are resolved.
    pending->push_back({file, path, std::move(targetPath), anchor, std::move(bind)});
}

Asset* LoadContext::FindAsset(std::string_view name) const { return assets ? assets->Find(name) : nullptr; }

std::string LoadContext::AssetTypeName(const Asset& asset) const {
    return assets ? assets->TypeNameOf(asset) : std::string{};
}

const Template* LoadContext::FindTemplate(std::string_view name) const {
    return templates ? templates->Find(name) : nullptr;
}

void LoadContext::BindActions(const nlohmann::json& value, ActionList& list, const std::string& path) const {
    if (!registry) {
        Fault(path, "actions cannot be bound here");
        return;
    }
    registry->BindActions(value, list, *this, path);
}

std::string JsonChild(const std::string& path, std::string_view key) {
    std::string out = path;
    out += '/';
    for (char c : key) {
        // One pass over the key, so the '~' written for a '/' is not escaped again: "a/b~c"
        // becomes "a~1b~0c".
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

std::string JsonChild(const std::string& path, std::size_t index) { return path + "/" + std::to_string(index); }

namespace field_detail {
bool PropertyPath(const nlohmann::json& j, const LoadContext& ctx, const std::string& path, std::string& text,
                  bool& isNull) {
    // Set before any return: false with isNull means no fault was reported, false without it means
    // one was. Either way text is untouched.
    isNull = j.is_null();
    if (isNull) return false;
    if (!j.is_string()) {
        ctx.Fault(path, "expected an object path, found " + JsonKind(j));
        return false;
    }
    text = j.get<std::string>();
    return true;
}
}  // namespace field_detail

std::string JsonKind(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::boolean: return "a boolean";
        // The parser stores 5 as unsigned and -5 as signed, while 5.0 is a float and reads "a
        // number".
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "an integer";
        case nlohmann::json::value_t::number_float: return "a number";
        default: return "an unsupported value";
    }
}

}  // namespace rh
