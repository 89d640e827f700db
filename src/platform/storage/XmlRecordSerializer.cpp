/*
 * Holds the untemplated half of the XML conversion: the header's templates walk a record's fields
 * and come here for the text of a value, for dictionary entries and for the document as a whole.
 * Writing fills a pugixml tree node by node and turns it into a string at the end. Reading parses
 * the string into a tree first, then takes values out of its nodes, so the document must outlive
 * the nodes and the text views taken from them. Refusals end in a RecordFormatError, and those
 * about a single value or entry carry its path.
 */
#include "platform/storage/XmlRecordSerializer.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/text/FloatChars.h"

namespace rh {

namespace {

// Numbers may carry the whitespace that XML allows around them; texts are kept as they are.
std::string_view Trimmed(const char* text) {
    // The view points into the node's own text, so it lasts only as long as the document. An
    // element without text gives an empty view, which the number and boolean readers refuse.
    std::string_view view(text);
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!view.empty() && isSpace(view.front())) view.remove_prefix(1);
    while (!view.empty() && isSpace(view.back())) view.remove_suffix(1);
    return view;
}

// Cuts what an error message repeats: 40 bytes are shown whole, 41 become the first 40 and "...".
std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 40;
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) shown += "...";
    return "'" + shown + "'";
}

// Works in the field's own type, since the shortest text depends on it: 0.1f gives "0.1", but
// widened to double first it would give "0.10000000149011612".
template <class F>
void SetFloating(pugi::xml_node node, F value) {
    // The non-finite values are spelled out here because FloatToChars would write "nan" and "inf",
    // which ParseFloating refuses.
    if (std::isnan(value)) {
        node.text().set("NaN");
    } else if (std::isinf(value)) {
        node.text().set(value > 0 ? "INF" : "-INF");
    } else {
        char buffer[64];
        // Shortest text that reads back to the same value.
        auto result = FloatToChars(buffer, buffer + sizeof buffer, value);
        *result.ptr = '\0';
        node.text().set(buffer);
    }
}

// Returns false on a refusal and leaves `out` untouched; the caller, who knows the path, raises
// the error.
template <class F>
bool ParseFloating(std::string_view text, F& out) {
    if (text == "NaN") {
        out = std::numeric_limits<F>::quiet_NaN();
        return true;
    }
    if (text == "INF" || text == "+INF") {
        out = std::numeric_limits<F>::infinity();
        return true;
    }
    if (text == "-INF") {
        out = -std::numeric_limits<F>::infinity();
        return true;
    }
    // from_chars takes no leading '+'; XML numbers may have one.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    F value{};
    auto result = FloatFromChars(text.data(), text.data() + text.size(), value);
    // Out of range (1e999 for a float) is refused rather than turned into infinity.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    // from_chars reads "inf" and "nan" spellings too; only the forms above are ours.
    if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

}  // namespace

// Never returns, so callers need no return value after it. A message reads like "XML
// /SettingsData/SoundVolume: 'loud' is not a number of float range".
void XmlRecordSerializer::Fail(const std::string& path, const std::string& reason) {
    throw RecordFormatError("XML " + path + ": " + reason);
}

std::string XmlRecordSerializer::Save(const pugi::xml_document& document) {
    struct StringWriter : pugi::xml_writer {
        std::string text;
        // pugixml may hand over the output in several pieces, so they are appended.
        void write(const void* data, std::size_t size) override {
            text.append(static_cast<const char*>(data), size);
        }
    } writer;
    document.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    // A member is not moved implicitly on return, hence the explicit move.
    return std::move(writer.text);
}

pugi::xml_node XmlRecordSerializer::Parse(pugi::xml_document& document, std::string_view text,
                                          const char* typeName) {
    // parse_ws_pcdata_single keeps a text field made only of spaces; without parse_eol a "\r" in
    // a text survives (the writer escapes it, so only foreign line ends are raw).
    const unsigned options = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result) {
        throw RecordFormatError("XML: " + std::string(result.description()) + " at offset " +
                                std::to_string(result.offset));
    }
    pugi::xml_node root = document.document_element();
    if (!root) throw RecordFormatError("XML: no root element");
    // Since missing elements keep their defaults, another type's document could otherwise pass as
    // a record full of defaults.
    if (std::strcmp(root.name(), typeName) != 0) {
        throw RecordFormatError("XML: the root element is <" + std::string(root.name()) + ">, expected <" +
                                typeName + ">");
    }
    return root;
}

void XmlRecordSerializer::SetText(pugi::xml_node node, std::string_view text, const std::string& path) {
    // XML cannot carry a NUL character, not even escaped: refuse instead of cutting the text.
    if (text.find('\0') != std::string_view::npos) Fail(path, "a text holds a NUL character");
    if (text.empty()) return;  // an empty item stays <string />
    // The view need not end in a NUL, which set() relies on, so it is copied into a string first.
    node.text().set(std::string(text).c_str());
}

pugi::xml_node XmlRecordSerializer::AppendEntry(pugi::xml_node node, const std::string& key,
                                               const std::string& path) {
    if (key.find('\0') != std::string::npos) Fail(path, "a dictionary key holds a NUL character");
    // Keys are few per dictionary (a treasury's resources), so a linear search is enough.
    for (pugi::xml_node entry = node.child(kEntryName); entry; entry = entry.next_sibling(kEntryName)) {
        if (key == entry.attribute(kKeyAttribute).value()) {
            Fail(path, "the dictionary holds the key '" + key + "' twice");
        }
    }
    // The entry comes back without content; WriteValue fills it in next.
    pugi::xml_node entry = node.append_child(kEntryName);
    entry.append_attribute(kKeyAttribute).set_value(key.c_str());
    return entry;
}

std::string XmlRecordSerializer::EntryKey(pugi::xml_node entry, const std::string& path) {
    if (std::strcmp(entry.name(), kEntryName) != 0) {
        Fail(path, std::string("expected an <") + kEntryName + "> item, found <" + entry.name() + ">");
    }
    pugi::xml_attribute key = entry.attribute(kKeyAttribute);
    // Checked apart from the value, because pugixml gives "" for a missing attribute as well as
    // for an empty key, and an empty key is accepted.
    if (!key) Fail(path, std::string("the <") + kEntryName + "> has no " + kKeyAttribute + " attribute");
    return key.value();
}

void XmlRecordSerializer::SetInteger(pugi::xml_node node, std::int64_t value) {
    node.text().set(std::to_string(value).c_str());
}

void XmlRecordSerializer::SetFloat(pugi::xml_node node, float value) { SetFloating(node, value); }
void XmlRecordSerializer::SetDouble(pugi::xml_node node, double value) { SetFloating(node, value); }

bool XmlRecordSerializer::ParseBool(pugi::xml_node node, const std::string& path) {
    const std::string_view text = Trimmed(node.text().get());
    // The match is exact: "True" and "1" are refused.
    if (text == "true") return true;
    if (text == "false") return false;
    Fail(path, Quoted(text) + " is not a boolean (true or false)");
}

std::int64_t XmlRecordSerializer::ParseInteger(pugi::xml_node node, std::int64_t min, std::int64_t max,
                                               const std::string& path) {
    std::string_view text = Trimmed(node.text().get());
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::int64_t value = 0;
    auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Unread characters are refused here: "3.5" stops at the point. A number too long for 64 bits
    // still has its digits consumed, so it passes on to the range check.
    if (digits.empty() || result.ec == std::errc::invalid_argument ||
        result.ptr != digits.data() + digits.size()) {
        Fail(path, Quoted(text) + " is not an integer");
    }
    // On overflow from_chars leaves `value` at 0, which could lie within the limits, so the error
    // code is tested too. For an int32 field, 3000000000 parses well but exceeds `max`.
    if (result.ec == std::errc::result_out_of_range || value < min || value > max) {
        Fail(path,
             Quoted(text) + " is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
    }
    return value;
}

float XmlRecordSerializer::ParseFloat(pugi::xml_node node, const std::string& path) {
    const std::string_view text = Trimmed(node.text().get());
    float value = 0;
    // The limits are those of float: "1e39" is refused here, while ParseDouble takes it.
    if (!ParseFloating(text, value)) Fail(path, Quoted(text) + " is not a number of float range");
    return value;
}

double XmlRecordSerializer::ParseDouble(pugi::xml_node node, const std::string& path) {
    const std::string_view text = Trimmed(node.text().get());
    double value = 0;
    if (!ParseFloating(text, value)) Fail(path, Quoted(text) + " is not a number");
    return value;
}

}  // namespace rh
