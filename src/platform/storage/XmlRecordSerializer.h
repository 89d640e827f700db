#pragma once

#include <limits>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "platform/storage/Record.h"

namespace rh {

/// Writes and reads records (see Record.h) as XML text, in memory.
///
/// Shape: a root element named after the record type, then one element per field in
/// declaration order, named exactly as the field:
///     <?xml version="1.0" encoding="utf-8"?>
///     <SettingsData>
///       <Version>1</Version>
///       <SoundVolume>0.5</SoundVolume>
///       <HintsSeen>
///         <boolean>true</boolean>
///       </HintsSeen>
///     </SettingsData>
/// - A nested record is an element of the field's name holding the record's field elements.
/// - A list is an element of the field's name holding one element per item, named for the
///   item's kind: a record by its type name; "boolean", "int" (int32 and enumerations whose
///   values fit 32 bits), "long" (int64), "float", "double", "string".
/// - A dictionary (insertion-ordered text → value pairs) is an element of the field's name
///   holding one <entry> per pair, in order, its key in the "key" attribute and its value as
///   the entry's content (a record's field elements, a list's items, or the text of a value):
///       <Resources>
///         <entry key="Wood">3</entry>
///         <entry key="Stone">0</entry>
///       </Resources>
///   Keys are unique: writing or reading a key twice is refused.
/// - An empty optional field is left out; a filled one is written as its value.
/// - Booleans are "true" / "false"; numbers are decimal, floating ones in the shortest form
///   that reads back to the same value, with "NaN", "INF" and "-INF" for the non-finite ones;
///   enumerations are their integer.
/// - A text field holding nothing is left out (an empty text inside a list is kept, as an empty
///   item, so that the list keeps its length).
///
/// Reading: elements are found by name, so order does not matter and unknown elements are
/// ignored; a missing element leaves the field as the record's constructor set it. The text is
/// parsed as UTF-8 whatever its XML declaration names: the declaration describes the in-memory
/// text, not how it was stored. Broken XML, a root of another type, a list item of the wrong
/// kind or a value that does not parse throw RecordFormatError naming the element's path.
class XmlRecordSerializer {
public:
    template <Record T>
    static std::string ToXml(const T& record);

    template <Record T>
    static T FromXml(std::string_view text);

private:
    class Writer;
    class Reader;

    static std::string Save(const pugi::xml_document& document);
    static pugi::xml_node Parse(pugi::xml_document& document, std::string_view text, const char* typeName);

    static void SetText(pugi::xml_node node, std::string_view text, const std::string& path);
    static void SetInteger(pugi::xml_node node, std::int64_t value);
    static void SetFloat(pugi::xml_node node, float value);
    static void SetDouble(pugi::xml_node node, double value);

    static pugi::xml_node AppendEntry(pugi::xml_node node, const std::string& key, const std::string& path);
    static std::string EntryKey(pugi::xml_node entry, const std::string& path);

    static bool ParseBool(pugi::xml_node node, const std::string& path);
    static std::int64_t ParseInteger(pugi::xml_node node, std::int64_t min, std::int64_t max,
                                     const std::string& path);
    static float ParseFloat(pugi::xml_node node, const std::string& path);
    static double ParseDouble(pugi::xml_node node, const std::string& path);
    [[noreturn]] static void Fail(const std::string& path, const std::string& reason);

    static constexpr const char* kEntryName = "entry";
    static constexpr const char* kKeyAttribute = "key";

    template <class F>
    static const char* ItemName();
    template <class F>
    static void WriteValue(pugi::xml_node node, const F& value, const std::string& path);
    template <class F>
    static void ReadValue(pugi::xml_node node, F& value, const std::string& path, int depth);
};

// Writes the fields of one record as children of an element.
class XmlRecordSerializer::Writer {
public:
    Writer(pugi::xml_node element, const std::string& path) : element_(element), path_(path) {}

    template <class F>
    void operator()(const char* name, const F& value) {
        if constexpr (std::is_same_v<F, std::string>) {
            if (value.empty()) return;
        } else if constexpr (detail::IsOptional<F>::value) {
            if (!value) return;
        }
        WriteValue(element_.append_child(name), value, path_ + "/" + name);
    }

private:
    pugi::xml_node element_;
    const std::string& path_;
};

// Reads the fields of one record from the children of an element.
class XmlRecordSerializer::Reader {
public:
    Reader(pugi::xml_node element, const std::string& path, int depth)
        : element_(element), path_(path), depth_(depth) {}

    template <class F>
    void operator()(const char* name, F& value) {
        pugi::xml_node child = element_.child(name);
        if (child) ReadValue(child, value, path_ + "/" + name, depth_);
    }

private:
    pugi::xml_node element_;
    const std::string& path_;
    int depth_;
};

template <class F>
const char* XmlRecordSerializer::ItemName() {
    if constexpr (Record<F>) {
        return F::kTypeName;
    } else if constexpr (std::is_same_v<F, bool>) {
        return "boolean";
    } else if constexpr (std::is_same_v<F, std::int32_t>) {
        return "int";
    } else if constexpr (std::is_same_v<F, std::int64_t>) {
        return "long";
    } else if constexpr (std::is_enum_v<F>) {
        return sizeof(F) <= 4 ? "int" : "long";
    } else if constexpr (std::is_same_v<F, float>) {
        return "float";
    } else if constexpr (std::is_same_v<F, double>) {
        return "double";
    } else if constexpr (std::is_same_v<F, std::string>) {
        return "string";
    } else {
        static_assert(sizeof(F) == 0, "this kind of list item has no XML form");
    }
}

template <class F>
void XmlRecordSerializer::WriteValue(pugi::xml_node node, const F& value, const std::string& path) {
    if constexpr (Record<F>) {
        Writer writer(node, path);
        detail::Mutable(value).Fields(writer);
    } else if constexpr (detail::IsOptional<F>::value) {
        // Fields leave an empty optional out; inside a list or dictionary it has no form.
        if (!value) Fail(path, "an empty optional value has no XML form here");
        WriteValue(node, *value, path);
    } else if constexpr (detail::IsDictionary<F>::value) {
        for (const auto& [key, item] : value) {
            const std::string itemPath = path + "/" + key;
            WriteValue(AppendEntry(node, key, itemPath), item, itemPath);
        }
    } else if constexpr (detail::IsVector<F>::value) {
        using Item = typename detail::IsVector<F>::Item;
        const char* itemName = ItemName<Item>();
        for (std::size_t i = 0; i < value.size(); ++i) {
            const Item& item = value[i];
            WriteValue(node.append_child(itemName), item, path + "/" + std::to_string(i));
        }
    } else if constexpr (std::is_same_v<F, std::string>) {
        SetText(node, value, path);
    } else if constexpr (std::is_same_v<F, bool>) {
        node.text().set(value ? "true" : "false");
    } else if constexpr (detail::kIsInteger<F>) {
        SetInteger(node, value);
    } else if constexpr (std::is_enum_v<F>) {
        SetInteger(node, static_cast<std::int64_t>(static_cast<std::underlying_type_t<F>>(value)));
    } else if constexpr (std::is_same_v<F, float>) {
        SetFloat(node, value);
    } else if constexpr (std::is_same_v<F, double>) {
        SetDouble(node, value);
    } else {
        static_assert(sizeof(F) == 0,
                      "this kind of field has no XML form (polymorphic records are JSON only)");
    }
}

template <class F>
void XmlRecordSerializer::ReadValue(pugi::xml_node node, F& value, const std::string& path, int depth) {
    if constexpr (Record<F>) {
        if (depth >= kMaxRecordDepth) Fail(path, "nested too deeply");
        Reader reader(node, path, depth + 1);
        value.Fields(reader);
    } else if constexpr (detail::IsOptional<F>::value) {
        using Value = typename detail::IsOptional<F>::Value;
        Value item{};
        ReadValue(node, item, path, depth);
        value = std::move(item);
    } else if constexpr (detail::IsDictionary<F>::value) {
        using Value = typename detail::IsDictionary<F>::Value;
        if (depth >= kMaxRecordDepth) Fail(path, "nested too deeply");
        value.clear();
        std::size_t index = 0;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            std::string key = EntryKey(child, path + "/" + std::to_string(index++));
            const std::string itemPath = path + "/" + key;
            for (const auto& entry : value) {
                if (entry.first == key) Fail(itemPath, "the key '" + key + "' appears twice");
            }
            Value item{};
            ReadValue(child, item, itemPath, depth + 1);
            value.emplace_back(std::move(key), std::move(item));
        }
    } else if constexpr (detail::IsVector<F>::value) {
        using Item = typename detail::IsVector<F>::Item;
        if (depth >= kMaxRecordDepth) Fail(path, "nested too deeply");
        const char* itemName = ItemName<Item>();
        value.clear();
        std::size_t index = 0;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            const std::string itemPath = path + "/" + std::to_string(index++);
            if (std::string_view(child.name()) != itemName) {
                Fail(itemPath,
                     "expected a <" + std::string(itemName) + "> item, found <" + child.name() + ">");
            }
            Item item{};
            ReadValue(child, item, itemPath, depth + 1);
            value.push_back(std::move(item));
        }
    } else if constexpr (std::is_same_v<F, std::string>) {
        value = node.text().get();
    } else if constexpr (std::is_same_v<F, bool>) {
        value = ParseBool(node, path);
    } else if constexpr (detail::kIsInteger<F> || std::is_enum_v<F>) {
        using Stored = typename detail::StoredInteger<F>::Type;
        if constexpr (std::is_unsigned_v<Stored> && sizeof(Stored) >= sizeof(std::int64_t)) {
            static_assert(sizeof(F) == 0, "unsigned 64-bit values have no stored form");
        } else {
            const std::int64_t parsed = ParseInteger(node, std::numeric_limits<Stored>::min(),
                                                     std::numeric_limits<Stored>::max(), path);
            value = static_cast<F>(static_cast<Stored>(parsed));
        }
    } else if constexpr (std::is_same_v<F, float>) {
        value = ParseFloat(node, path);
    } else if constexpr (std::is_same_v<F, double>) {
        value = ParseDouble(node, path);
    } else {
        static_assert(sizeof(F) == 0,
                      "this kind of field has no XML form (polymorphic records are JSON only)");
    }
}

template <Record T>
std::string XmlRecordSerializer::ToXml(const T& record) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    const std::string path = std::string("/") + T::kTypeName;
    WriteValue(document.append_child(T::kTypeName), record, path);
    return Save(document);
}

template <Record T>
T XmlRecordSerializer::FromXml(std::string_view text) {
    pugi::xml_document document;
    pugi::xml_node root = Parse(document, text, T::kTypeName);
    T record{};
    ReadValue(root, record, std::string("/") + T::kTypeName, 0);
    return record;
}

}  // namespace rh
