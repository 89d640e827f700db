/*
 * Converts single values between C++ and JSON text, and words the errors. The header's Write and
 * FromValue templates walk the records recursively and call down here for each leaf: writing
 * appends to the caller's JsonOutput, while reading starts with Parse and then takes numbers out
 * of the finished tree. The functions keep no state of their own. Errors are raised as
 * RecordFormatError, and a failed write leaves its partial text in the output.
 */
#include "platform/storage/JsonRecordSerializer.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "platform/text/FloatChars.h"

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

std::string JsonPath::ToString() const {
    std::vector<const JsonPath*> steps;
    // The walk goes from leaf to root, so the steps are printed in reverse: Level, 3, Buildings
    // becomes "/Buildings/3/Level". The root has no parent and adds nothing.
    for (const JsonPath* step = this; step && step->parent_; step = step->parent_) steps.push_back(step);
    std::string text;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        text += '/';
        if ((*step)->isIndex_) {
            text += std::to_string((*step)->index_);
        } else {
            text += (*step)->name_;
        }
    }
    return text;
}

void JsonRecordSerializer::Fail(const JsonPath& path, const std::string& reason) {
    const std::string where = path.ToString();
    throw RecordFormatError("JSON " + (where.empty() ? std::string("/") : where) + ": " + reason);
}

void JsonRecordSerializer::WrongType(const JsonPath& path, const char* expected, const Json& found) {
    Fail(path, std::string("expected ") + expected + ", found " + KindOf(found));
}

JsonRecordSerializer::Json JsonRecordSerializer::Parse(std::string_view text) {
    // Deeper input is refused while parsing, before anything recursive (the readers, the
    // tree's own copy and dump) meets it. Records never nest this deep.
    const auto limitDepth = [](int depth, nlohmann::json::parse_event_t, Json&) {
        // The root counts as depth 0. The margin of 2 lets FromValue meet a container just past
        // the limit and report it with its path. Throwing ends the parse at once, whereas
        // returning false would only drop the value and go on.
        if (depth > kMaxRecordDepth + 2) throw RecordFormatError("JSON: nested too deeply");
        return true;
    };
    try {
        // The whole text must be one JSON value: empty input, or anything but blanks after the
        // value, is an error.
        return Json::parse(text.begin(), text.end(), limitDepth);
    } catch (const nlohmann::json::exception& error) {
        throw RecordFormatError(std::string("JSON: ") + error.what());
    }
}

void JsonRecordSerializer::CheckText(const std::string& text, const JsonPath& path) {
    // AppendString copies bytes from 0x80 up unchanged and the parser refuses malformed UTF-8, so
    // without this check a save could be written that cannot be read back.
    if (!IsValidUtf8(text)) Fail(path, "the text is not valid UTF-8");
}

void JsonRecordSerializer::AppendString(JsonOutput& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t plain = 0;  // start of the run not yet copied
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The unsigned cast above matters here: as a signed char, a byte of a multi-byte character
        // would be negative and be taken for a control character.
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.data() + plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                // Only control characters below 0x20 get here, so two hex digits are enough: 0x1f
                // becomes 001f.
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xf];
        }
    }
    out.append(text.data() + plain, text.size() - plain);
    out += '"';
}

void JsonRecordSerializer::AppendInteger(JsonOutput& out, std::int64_t value) {
    // The longest value, -9223372036854775808, has 20 characters, so the conversion cannot run out
    // of room.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void JsonRecordSerializer::AppendNumber(JsonOutput& out, double value) {
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    // The shortest text that reads back to the same double; a whole number keeps a ".0" so
    // that it reads as the floating value it is.
    char buffer[40];
    const auto result = FloatToChars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    out += text;
    // An exponent already marks a floating value, so 1e+30 stays as it is while 3 becomes 3.0. A
    // bare -0 would be parsed as an integer and lose its sign.
    if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

double JsonRecordSerializer::ReadNumber(const Json& json, const JsonPath& path) {
    // Integers are accepted too, so a plain 3 is valid for a floating field.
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
                                               const JsonPath& path) {
    std::int64_t value = 0;
    // This test must come first, since is_number_integer is also true for unsigned values:
    // 18446744073709551615 would otherwise turn into -1 and pass for a signed field.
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
        // A whole number written as 3.0 is a floating value to the parser and is refused.
        WrongType(path, "an integer", json);
    }
    // With a range of 0 to 255, 300 has already failed above and -1 fails here. FromValue relies
    // on this when it narrows the result to the field's type.
    if (value < min || value > max) {
        Fail(path, std::to_string(value) + " is out of range (" + std::to_string(min) + " to " +
                       std::to_string(max) + ")");
    }
    return value;
}

}  // namespace rh
