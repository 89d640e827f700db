#include "platform/storage/JsonRecordSerializer.h"

#include <cmath>

#include "platform/storage/Utf8.h"

namespace rh {

namespace {

const char* KindOf(const JsonRecordSerializer::Json& json) {
    switch (json.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::string:
            return "a text";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "an integer";
        case nlohmann::json::value_t::number_float:
            return "a number";
        default:
            return "something else";
    }
}

}  // namespace

void JsonRecordSerializer::Fail(const std::string& path, const std::string& reason) {
    throw RecordFormatError("JSON " + (path.empty() ? std::string("/") : path) + ": " + reason);
}

void JsonRecordSerializer::WrongType(const std::string& path, const char* expected, const Json& found) {
    Fail(path, std::string("expected ") + expected + ", found " + KindOf(found));
}

JsonRecordSerializer::Json JsonRecordSerializer::Parse(std::string_view text) {
    // Deeper input is refused while parsing, before anything recursive (the readers, the
    // tree's own copy and dump) meets it. Records never nest this deep.
    const auto limitDepth = [](int depth, nlohmann::json::parse_event_t, Json&) {
        if (depth > kMaxRecordDepth + 2) throw RecordFormatError("JSON: nested too deeply");
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), limitDepth);
    } catch (const nlohmann::json::exception& error) {
        throw RecordFormatError(std::string("JSON: ") + error.what());
    }
}

std::string JsonRecordSerializer::Dump(const Json& json) { return json.dump(1, '\t') + "\n"; }

void JsonRecordSerializer::CheckText(const std::string& text, const std::string& path) {
    if (!IsValidUtf8(text)) Fail(path, "the text is not valid UTF-8");
}

JsonRecordSerializer::Json JsonRecordSerializer::WriteNumber(double value) {
    if (std::isnan(value)) return Json("NaN");
    if (std::isinf(value)) return Json(value > 0 ? "Infinity" : "-Infinity");
    return Json(value);
}

double JsonRecordSerializer::ReadNumber(const Json& json, const std::string& path) {
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<double>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    WrongType(path, "a number", json);
}

std::int64_t JsonRecordSerializer::ReadInteger(const Json& json, std::int64_t min, std::int64_t max,
                                               const std::string& path) {
    std::int64_t value = 0;
    if (json.is_number_unsigned()) {
        const std::uint64_t unsignedValue = json.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(max)) {
            Fail(path, std::to_string(unsignedValue) + " is out of range (" + std::to_string(min) + " to " +
                           std::to_string(max) + ")");
        }
        value = static_cast<std::int64_t>(unsignedValue);
    } else if (json.is_number_integer()) {
        value = json.get<std::int64_t>();
    } else {
        WrongType(path, "an integer", json);
    }
    if (value < min || value > max) {
        Fail(path, std::to_string(value) + " is out of range (" + std::to_string(min) + " to " +
                       std::to_string(max) + ")");
    }
    return value;
}

}  // namespace rh
