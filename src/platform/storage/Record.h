#pragma once

// Save records: plain data that the XML and JSON record serializers read and write field by
// field, without a hand-written reader or writer per type.
//
// A record type names itself and lists its fields in declaration order:
//
//     struct SettingsData {
//         static constexpr const char* kTypeName = "SettingsData";
//
//         std::int32_t Version = 1;
//         float SoundVolume = 1.0f;
//         std::string Language;
//         std::vector<bool> HintsSeen;
//
//         template <class V>
//         void Fields(V& v) {
//             v("Version", Version);
//             v("SoundVolume", SoundVolume);
//             v("Language", Language);
//             v("HintsSeen", HintsSeen);
//         }
//     };
//
// Rules:
// - kTypeName is the stored name of the type (the XML root and list item element, the JSON
//   "$type"); field names are the stored names. Both are part of the file formats: never rename.
// - Fields() lists every stored field once, in declaration order, and does nothing else. The
//   same function serves reading and writing; writers call it on a record they never change.
// - Field kinds: bool, std::int32_t, std::int64_t, float, double, std::string, enumerations
//   (stored as their integer), nested records (by value), std::vector of any of these.
//   Dictionaries: std::vector<std::pair<std::string, V>> with V any field kind above, kept in
//   insertion order; keys are unique (writing a repeated key is refused). std::optional<F> of
//   any kind: an empty optional is left out of the stored form and reads back empty.
//   JSON only: std::unique_ptr<Base> and std::vector<std::unique_ptr<Base>> for polymorphic
//   records, where Base has a virtual destructor and every concrete type is registered once in
//   the RecordTypes the save is read and written with (types.Register<Concrete, Base>()).
// - A derived record declares its own kTypeName and lists its base's fields first:
//       template <class V> void Fields(V& v) { HarvestBase::Fields(v); v("Extra", Extra); }
// - Reading starts from a default-constructed record: a field missing from the input keeps the
//   value the constructor gave it.

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace rh {

/// Stored text that does not fit the record being read (broken syntax, a root of another
/// type, a value of the wrong kind, an unknown type name), or a record that cannot be written.
/// The text says where ("XML /SettingsData/SoundVolume: ...", "JSON /Dice/2/Face: ...").
class RecordFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

// Accepts any field; only used to ask whether a type has a usable Fields().
struct FieldProbe {
    template <class F>
    void operator()(const char*, F&) {}
};

}  // namespace detail

template <class T>
concept Record = requires(T& record, detail::FieldProbe& probe) {
    { T::kTypeName } -> std::convertible_to<const char*>;
    record.Fields(probe);
};

/// Nesting allowed in stored input: records and lists inside each other. Input nested deeper is
/// refused, so hostile or broken files cannot exhaust the stack of the recursive readers.
inline constexpr int kMaxRecordDepth = 128;

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Item = T;
};

// A dictionary: insertion-ordered (text key, value) pairs. Tested before IsVector.
template <class T>
struct IsDictionary : std::false_type {};
template <class V, class A>
struct IsDictionary<std::vector<std::pair<std::string, V>, A>> : std::true_type {
    using Value = V;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Value = T;
};

template <class T>
struct IsUniquePtr : std::false_type {};
template <class T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {
    using Pointee = T;
};

template <class T>
inline constexpr bool kIsInteger = std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>;
template <class T>
inline constexpr bool kIsFloating = std::is_same_v<T, float> || std::is_same_v<T, double>;

// The integer an enumeration is stored as; integers are stored as themselves.
template <class F, bool = std::is_enum_v<F>>
struct StoredInteger {
    using Type = F;
};
template <class F>
struct StoredInteger<F, true> {
    using Type = std::underlying_type_t<F>;
};

// Writers visit a const record through the same Fields() as readers; they only read from it.
template <class T>
T& Mutable(const T& record) {
    return const_cast<T&>(record);
}

}  // namespace detail

}  // namespace rh
