#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/storage/Record.h"

namespace rh {

class RecordTypes;

/// Where a value sits in a JSON document ("/Buildings/3/Level"), as a chain of frames on the
/// stack of the recursive writer and reader. Nothing is formatted until an error asks for the
/// text, so a save that succeeds builds no path string.
class JsonPath {
public:
    /// The document's root.
    JsonPath() = default;
    /// A member of parent (the name must outlive this frame).
    JsonPath(const JsonPath& parent, std::string_view name) : parent_(&parent), name_(name) {}
    /// An item of the list parent.
    JsonPath(const JsonPath& parent, std::size_t index) : parent_(&parent), index_(index), isIndex_(true) {}

    /// "" for the root, else "/" before every step.
    std::string ToString() const;

private:
    const JsonPath* parent_ = nullptr;
    std::string_view name_;
    std::size_t index_ = 0;
    bool isIndex_ = false;
};

/// The text the JSON writer appends to: a growing buffer whose appends are inline (a save is
/// tens of thousands of small appends), handed out as a string when done.
class JsonOutput {
public:
    explicit JsonOutput(std::size_t capacity = 16384) : text_(capacity, '\0'), end_(text_.data()) {}
    JsonOutput(const JsonOutput&) = delete;
    JsonOutput& operator=(const JsonOutput&) = delete;

    JsonOutput& operator+=(char c) {
        if (end_ == Limit()) Grow(1);
        *end_++ = c;
        return *this;
    }
    JsonOutput& operator+=(std::string_view text) {
        append(text.data(), text.size());
        return *this;
    }
    void append(const char* data, std::size_t count) {
        if (static_cast<std::size_t>(Limit() - end_) < count) Grow(count);
        if (count) std::memcpy(end_, data, count);
        end_ += count;
    }
    void append(const char* begin, const char* end) { append(begin, static_cast<std::size_t>(end - begin)); }
    std::size_t size() const { return static_cast<std::size_t>(end_ - text_.data()); }
    /// The text written; the output is empty afterwards.
    std::string Take() {
        text_.resize(size());
        std::string out = std::move(text_);
        text_.clear();
        end_ = text_.data();
        return out;
    }

private:
    char* Limit() { return text_.data() + text_.size(); }
    void Grow(std::size_t count) {
        const std::size_t used = size();
        text_.resize(std::max(text_.size() * 2, used + count));
        end_ = text_.data() + used;
    }

    std::string text_;  // sized to the capacity; the text is [data, end_)
    char* end_;
};

/// Writes and reads record trees (see Record.h) as JSON text: the game save.
///
/// Shape: a record is an object with one member per field, in declaration order; a list is an
/// array; booleans, integers and texts are JSON values of their kind; enumerations are their
/// integer; floating values are numbers, and the non-finite ones the texts "NaN", "Infinity"
/// and "-Infinity" (JSON has no number for them). A polymorphic record
/// (std::unique_ptr<Base>) is an object whose first member "$type" names its concrete type,
/// rebuilt through RecordTypes; an empty pointer is null. A dictionary (insertion-ordered
/// text → value pairs) is an object with one member per entry, in the dictionary's order:
///     "Resources":{"Wood":3,"Stone":0}
/// An empty optional field is left out (null inside a list).
///
/// Writing is straight to text, compact (no blanks, one line ending the file), without a tree
/// in between. Reading takes any JSON layout, so files written indented by earlier builds read
/// the same.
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

    /// Appends the JSON text of one value to out.
    template <class F>
    static void Write(JsonOutput& out, const F& value, const RecordTypes& types, const JsonPath& path);
    /// Reads one value from a parsed tree.
    template <class F>
    static void FromValue(const Json& json, F& value, const RecordTypes& types, const JsonPath& path,
                          int depth);

    /// Parses JSON text with the nesting limit; throws RecordFormatError.
    static Json Parse(std::string_view text);

    class Writer;
    class Reader;

    [[noreturn]] static void Fail(const JsonPath& path, const std::string& reason);
    [[noreturn]] static void WrongType(const JsonPath& path, const char* expected, const Json& found);

    /// A JSON string literal of text (already checked as UTF-8), quotes included.
    static void AppendString(JsonOutput& out, std::string_view text);
    /// A member's name and its colon: `"name":`. Names are the fields' own, which need no
    /// escapes, so they are copied in one pass; any other goes through AppendString.
    static void AppendKey(JsonOutput& out, const char* name) {
        const char* end = name;
        // Stops at the terminator (below 0x20 too) or at the first character to escape.
        while (static_cast<unsigned char>(*end) >= 0x20 && *end != '"' && *end != '\\') ++end;
        if (*end != '\0') {
            AppendString(out, name);
            out += ':';
            return;
        }
        out += '"';
        out.append(name, end);
        out.append("\":", 2);
    }

private:
    static std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max, const JsonPath& path);
    static double ReadNumber(const Json& json, const JsonPath& path);
    static void AppendInteger(JsonOutput& out, std::int64_t value);
    static void AppendNumber(JsonOutput& out, double value);
    static void CheckText(const std::string& text, const JsonPath& path);
};

// Writes the fields of one record as members of an object whose brace is already open.
class JsonRecordSerializer::Writer {
public:
    /// first: no member has been written yet (false after a "$type" member).
    Writer(JsonOutput& out, const RecordTypes& types, const JsonPath& path, bool first = true)
        : out_(out), types_(types), path_(path), first_(first) {}

    template <class F>
    void operator()(const char* name, const F& value) {
        if constexpr (detail::IsOptional<F>::value) {
            if (!value) return;
        }
        if (!first_) out_ += ',';
        first_ = false;
        AppendKey(out_, name);
        Write(out_, value, types_, JsonPath(path_, name));
    }

private:
    JsonOutput& out_;
    const RecordTypes& types_;
    const JsonPath& path_;
    bool first_;
};

// Reads the fields of one record from the members of an object.
class JsonRecordSerializer::Reader {
public:
    Reader(const Json& object, const RecordTypes& types, const JsonPath& path, int depth)
        : object_(object), types_(types), path_(path), depth_(depth) {}

    template <class F>
    void operator()(const char* name, F& value) {
        auto found = object_.find(name);
        if (found != object_.end()) FromValue(*found, value, types_, JsonPath(path_, name), depth_);
    }

private:
    const Json& object_;
    const RecordTypes& types_;
    const JsonPath& path_;
    int depth_;
};

namespace detail {
// Defined in RecordTypes.h, which knows the concrete types.
template <class Base>
void WritePolymorphic(JsonOutput& out, const Base& record, const RecordTypes& types, const JsonPath& path);
template <class Base>
std::unique_ptr<Base> ReadPolymorphic(const JsonRecordSerializer::Json& json, const RecordTypes& types,
                                      const JsonPath& path, int depth);
}  // namespace detail

template <class F>
void JsonRecordSerializer::Write(JsonOutput& out, const F& value, const RecordTypes& types, const JsonPath& path) {
    if constexpr (Record<F>) {
        out += '{';
        Writer writer(out, types, path);
        detail::Mutable(value).Fields(writer);
        out += '}';
    } else if constexpr (detail::IsUniquePtr<F>::value) {
        using Base = typename detail::IsUniquePtr<F>::Pointee;
        if (!value) {
            out += "null";
        } else {
            detail::WritePolymorphic<Base>(out, *value, types, path);
        }
    } else if constexpr (detail::IsOptional<F>::value) {
        if (!value) {
            out += "null";
        } else {
            Write(out, *value, types, path);
        }
    } else if constexpr (detail::IsDictionary<F>::value) {
        out += '{';
        for (std::size_t i = 0; i < value.size(); ++i) {
            const std::string& key = value[i].first;
            const JsonPath itemPath(path, key);
            CheckText(key, itemPath);
            // A JSON object cannot hold a key twice: refuse rather than drop an entry.
            for (std::size_t j = 0; j < i; ++j) {
                if (value[j].first == key) Fail(itemPath, "the dictionary holds the key \"" + key + "\" twice");
            }
            if (i > 0) out += ',';
            AppendString(out, key);
            out += ':';
            Write(out, value[i].second, types, itemPath);
        }
        out += '}';
    } else if constexpr (detail::IsVector<F>::value) {
        using Item = typename detail::IsVector<F>::Item;
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out += ',';
            const Item& item = value[i];
            Write(out, item, types, JsonPath(path, i));
        }
        out += ']';
    } else if constexpr (std::is_same_v<F, std::string>) {
        CheckText(value, path);
        AppendString(out, value);
    } else if constexpr (std::is_same_v<F, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (detail::kIsInteger<F>) {
        AppendInteger(out, value);
    } else if constexpr (std::is_enum_v<F>) {
        AppendInteger(out, static_cast<std::int64_t>(static_cast<std::underlying_type_t<F>>(value)));
    } else if constexpr (detail::kIsFloating<F>) {
        AppendNumber(out, static_cast<double>(value));
    } else {
        static_assert(sizeof(F) == 0, "this kind of field has no JSON form");
    }
}

template <class F>
void JsonRecordSerializer::FromValue(const Json& json, F& value, const RecordTypes& types,
                                     const JsonPath& path, int depth) {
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
            FromValue(member.value(), item, types, JsonPath(path, member.key()), depth + 1);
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
            FromValue(json[i], item, types, JsonPath(path, i), depth + 1);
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
    JsonOutput out;
    Write(out, record, types, JsonPath());
    out += '\n';
    return out.Take();
}

template <Record T>
T JsonRecordSerializer::FromJson(std::string_view text, const RecordTypes& types) {
    const Json json = Parse(text);
    T record{};
    FromValue(json, record, types, JsonPath(), 0);
    return record;
}

}  // namespace rh

// The registry completes the polymorphic paths above; either header may be included first.
#include "platform/storage/RecordTypes.h"
