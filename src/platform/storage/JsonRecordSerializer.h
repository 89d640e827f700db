#pragma once

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/storage/Record.h"

namespace rh {

class RecordTypes;

/// Writes and reads record trees (see Record.h) as JSON text: the game save.
///
/// Shape: a record is an object with one member per field, in declaration order; a list is an
/// array; booleans, integers and texts are JSON values of their kind; enumerations are their
/// integer; floating values are numbers, and the non-finite ones the texts "NaN", "Infinity"
/// and "-Infinity" (JSON has no number for them). A polymorphic record
/// (std::unique_ptr<Base>) is an object whose first member "$type" names its concrete type,
/// rebuilt through RecordTypes; an empty pointer is null. A dictionary (insertion-ordered
/// text → value pairs) is an object with one member per entry, in the dictionary's order:
///     "Resources": {"Wood": 3, "Stone": 0}
/// An empty optional field is left out (null inside a list).
///
/// Reading: a missing member leaves the field as the record's constructor set it, unknown
/// members are ignored. A value of the wrong JSON type, an integer out of range, an unknown or
/// missing "$type", broken JSON, or nesting deeper than kMaxRecordDepth throw
/// RecordFormatError naming the JSON path ("JSON /Buildings/3/Level: expected an integer,
/// found a string").
class JsonRecordSerializer {
public:
    using Json = nlohmann::ordered_json;
    static constexpr const char* kTypeMember = "$type";

    /// types: the concrete records that may stand behind the tree's polymorphic fields.
    template <Record T>
    static std::string ToJson(const T& record, const RecordTypes& types);
    template <Record T>
    static T FromJson(std::string_view text, const RecordTypes& types);
    /// For a tree without polymorphic fields (any such field found throws RecordFormatError).
    template <Record T>
    static std::string ToJson(const T& record);
    template <Record T>
    static T FromJson(std::string_view text);

    /// The tree form, for callers that embed records in larger JSON documents.
    template <class F>
    static Json ToValue(const F& value, const RecordTypes& types, const std::string& path);
    template <class F>
    static void FromValue(const Json& json, F& value, const RecordTypes& types, const std::string& path,
                          int depth);

    /// Parses JSON text with the nesting limit; throws RecordFormatError.
    static Json Parse(std::string_view text);

    class Writer;
    class Reader;

    [[noreturn]] static void Fail(const std::string& path, const std::string& reason);
    [[noreturn]] static void WrongType(const std::string& path, const char* expected, const Json& found);

private:
    static std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max,
                                    const std::string& path);
    static double ReadNumber(const Json& json, const std::string& path);
    static Json WriteNumber(double value);
    static void CheckText(const std::string& text, const std::string& path);
    static std::string Dump(const Json& json);
};

// Writes the fields of one record as members of an object.
class JsonRecordSerializer::Writer {
public:
    Writer(Json& object, const RecordTypes& types, const std::string& path)
        : object_(object), types_(types), path_(path) {}

    template <class F>
    void operator()(const char* name, const F& value) {
        if constexpr (detail::IsOptional<F>::value) {
            if (!value) return;
        }
        object_[name] = ToValue(value, types_, path_ + "/" + name);
    }

private:
    Json& object_;
    const RecordTypes& types_;
    const std::string& path_;
};

// Reads the fields of one record from the members of an object.
class JsonRecordSerializer::Reader {
public:
    Reader(const Json& object, const RecordTypes& types, const std::string& path, int depth)
        : object_(object), types_(types), path_(path), depth_(depth) {}

    template <class F>
    void operator()(const char* name, F& value) {
        auto found = object_.find(name);
        if (found != object_.end()) FromValue(*found, value, types_, path_ + "/" + name, depth_);
    }

private:
    const Json& object_;
    const RecordTypes& types_;
    const std::string& path_;
    int depth_;
};

namespace detail {
// Defined in RecordTypes.h, which knows the concrete types.
template <class Base>
JsonRecordSerializer::Json WritePolymorphic(const Base& record, const RecordTypes& types,
                                            const std::string& path);
template <class Base>
std::unique_ptr<Base> ReadPolymorphic(const JsonRecordSerializer::Json& json, const RecordTypes& types,
                                      const std::string& path, int depth);
}  // namespace detail

template <class F>
JsonRecordSerializer::Json JsonRecordSerializer::ToValue(const F& value, const RecordTypes& types,
                                                         const std::string& path) {
    if constexpr (Record<F>) {
        Json object = Json::object();
        Writer writer(object, types, path);
        detail::Mutable(value).Fields(writer);
        return object;
    } else if constexpr (detail::IsUniquePtr<F>::value) {
        using Base = typename detail::IsUniquePtr<F>::Pointee;
        if (!value) return Json(nullptr);
        return detail::WritePolymorphic<Base>(*value, types, path);
    } else if constexpr (detail::IsOptional<F>::value) {
        if (!value) return Json(nullptr);
        return ToValue(*value, types, path);
    } else if constexpr (detail::IsDictionary<F>::value) {
        Json object = Json::object();
        for (const auto& [key, item] : value) {
            const std::string itemPath = path + "/" + key;
            CheckText(key, itemPath);
            // A JSON object cannot hold a key twice: refuse rather than drop an entry.
            if (object.contains(key)) Fail(itemPath, "the dictionary holds the key \"" + key + "\" twice");
            object[key] = ToValue(item, types, itemPath);
        }
        return object;
    } else if constexpr (detail::IsVector<F>::value) {
        using Item = typename detail::IsVector<F>::Item;
        Json array = Json::array();
        for (std::size_t i = 0; i < value.size(); ++i) {
            const Item& item = value[i];
            array.push_back(ToValue(item, types, path + "/" + std::to_string(i)));
        }
        return array;
    } else if constexpr (std::is_same_v<F, std::string>) {
        CheckText(value, path);
        return Json(value);
    } else if constexpr (std::is_same_v<F, bool> || detail::kIsInteger<F>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<F>) {
        return Json(static_cast<std::int64_t>(static_cast<std::underlying_type_t<F>>(value)));
    } else if constexpr (detail::kIsFloating<F>) {
        return WriteNumber(static_cast<double>(value));
    } else {
        static_assert(sizeof(F) == 0, "this kind of field has no JSON form");
    }
}

template <class F>
void JsonRecordSerializer::FromValue(const Json& json, F& value, const RecordTypes& types,
                                     const std::string& path, int depth) {
    if constexpr (Record<F>) {
        if (depth >= kMaxRecordDepth) Fail(path, "nested too deeply");
        if (!json.is_object()) WrongType(path, "an object", json);
        Reader reader(json, types, path, depth + 1);
        value.Fields(reader);
    } else if constexpr (detail::IsUniquePtr<F>::value) {
        using Base = typename detail::IsUniquePtr<F>::Pointee;
        if (json.is_null()) {
            value.reset();
        } else {
            if (depth >= kMaxRecordDepth) Fail(path, "nested too deeply");
            value = detail::ReadPolymorphic<Base>(json, types, path, depth + 1);
        }
    } else if constexpr (detail::IsOptional<F>::value) {
        using Value = typename detail::IsOptional<F>::Value;
        if (json.is_null()) {
            value.reset();
        } else {
            Value item{};
            FromValue(json, item, types, path, depth);
            value = std::move(item);
        }
    } else if constexpr (detail::IsDictionary<F>::value) {
        using Value = typename detail::IsDictionary<F>::Value;
        if (depth >= kMaxRecordDepth) Fail(path, "nested too deeply");
        if (!json.is_object()) WrongType(path, "an object", json);
        value.clear();
        value.reserve(json.size());
        // The parser keeps one member per key, so the entries read are unique.
        for (auto member = json.begin(); member != json.end(); ++member) {
            Value item{};
            FromValue(member.value(), item, types, path + "/" + member.key(), depth + 1);
            value.emplace_back(member.key(), std::move(item));
        }
    } else if constexpr (detail::IsVector<F>::value) {
        using Item = typename detail::IsVector<F>::Item;
        if (depth >= kMaxRecordDepth) Fail(path, "nested too deeply");
        if (!json.is_array()) WrongType(path, "an array", json);
        value.clear();
        value.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            Item item{};
            FromValue(json[i], item, types, path + "/" + std::to_string(i), depth + 1);
            value.push_back(std::move(item));
        }
    } else if constexpr (std::is_same_v<F, std::string>) {
        if (!json.is_string()) WrongType(path, "a text", json);
        value = json.template get_ref<const std::string&>();
    } else if constexpr (std::is_same_v<F, bool>) {
        if (!json.is_boolean()) WrongType(path, "a boolean", json);
        value = json.template get<bool>();
    } else if constexpr (detail::kIsInteger<F> || std::is_enum_v<F>) {
        using Stored = typename detail::StoredInteger<F>::Type;
        if constexpr (std::is_unsigned_v<Stored> && sizeof(Stored) >= sizeof(std::int64_t)) {
            static_assert(sizeof(F) == 0, "unsigned 64-bit values have no stored form");
        } else {
            const std::int64_t parsed = ReadInteger(json, std::numeric_limits<Stored>::min(),
                                                    std::numeric_limits<Stored>::max(), path);
            value = static_cast<F>(static_cast<Stored>(parsed));
        }
    } else if constexpr (std::is_same_v<F, float>) {
        const double number = ReadNumber(json, path);
        if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max()) {
            Fail(path, "the number is out of float range");
        }
        value = static_cast<float>(number);
    } else if constexpr (std::is_same_v<F, double>) {
        value = ReadNumber(json, path);
    } else {
        static_assert(sizeof(F) == 0, "this kind of field has no JSON form");
    }
}

template <Record T>
std::string JsonRecordSerializer::ToJson(const T& record, const RecordTypes& types) {
    return Dump(ToValue(record, types, ""));
}

template <Record T>
T JsonRecordSerializer::FromJson(std::string_view text, const RecordTypes& types) {
    const Json json = Parse(text);
    T record{};
    FromValue(json, record, types, "", 0);
    return record;
}

}  // namespace rh

// The registry completes the polymorphic paths above; either header may be included first.
#include "platform/storage/RecordTypes.h"
