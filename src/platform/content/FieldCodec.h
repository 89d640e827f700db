#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/Asset.h"
#include "platform/content/LoadContext.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/ActionList.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneObject.h"

namespace rh {

class Template;
struct FieldKind;

/// Reads one content value into the object at `out`, whose C++ type is described by `kind`.
/// On a value of the wrong kind it reports a fault at `path` and leaves `out` as it was.
using FieldDecoder = void (*)(const nlohmann::json& j, void* out, const FieldKind& kind, const LoadContext& ctx,
                              const std::string& path);

/// How content values of one C++ type are read: the decoder of its kind (one plain function
/// per kind, in FieldCodec.cpp) and the few type-specific operations that decoder needs.
/// Built once per C++ type by FieldKindOf; the decoders themselves are not templates.
struct FieldKind {
    FieldDecoder decode = nullptr;
    /// For a kind whose value is plain bytes (trivially copyable) and whose decoding reads the
    /// JSON value and the content's fixed tables only (no object of the copy being built):
    /// sizeof the value, so that a template's plan may decode it once and copy the bytes into
    /// every copy. 0 for every other kind.
    std::size_t plainSize = 0;

    // Integers and enums: the range of the member and how to store a value in it.
    std::int64_t min = 0;
    std::uint64_t max = 0;
    void (*storeInt)(void* out, std::int64_t value) = nullptr;
    // Enums: the type whose names the registry holds.
    const std::type_info* enumType = nullptr;

    // Pointers: how to store a pointer of the right type, and how to find the pointee
    // (an asset of the field's kind, or a component of the field's kind on an object).
    void (*storePointer)(void* out, void* typed) = nullptr;
    void* (*castAsset)(Asset& asset) = nullptr;
    void* (*findComponent)(SceneObject& object) = nullptr;

    // Vectors and maps: the element's kind and the container's operations.
    const FieldKind& (*element)() = nullptr;
    void (*clear)(void* container) = nullptr;
    void (*resize)(void* container, std::size_t count) = nullptr;
    void* (*at)(void* container, std::size_t index) = nullptr;
    void* (*slotByName)(void* container, const std::string& key) = nullptr;
    void* (*slotByNumber)(void* container, std::int64_t key) = nullptr;
    std::int64_t keyMin = 0;
    std::int64_t keyMax = 0;
};

/// The plain decoders, one per kind of field.
namespace field_decoders {
void Bool(const nlohmann::json&, void*, const FieldKind&, const LoadContext&, const std::string&);
void Integer(const nlohmann::json&, void*, const FieldKind&, const LoadContext&, const std::string&);
void Enum(const nlohmann::json&, void*, const FieldKind&, const LoadContext&, const std::string&);
void Float(const nlohmann::json&, void*, const FieldKind&, const LoadContext&, const std::string&);
void Double(const nlohmann::json&, void*, const FieldKind&, const LoadContext&, const std::string&);
void String(const nlohmann::json&, void*, const FieldKind&, const LoadContext&, const std::string&);
void Vector2(const nlohmann::json&, void*, const FieldKind&, const LoadContext&, const std::string&);
void Vector3(const nlohmann::json&, void*, const FieldKind&, const LoadContext&, const std::string&);
void Colour(const nlohmann::json&, void*, const FieldKind&, const LoadContext&, const std::string&);
void Actions(const nlohmann::json&, void*, const FieldKind&, const LoadContext&, const std::string&);
void Reference(const nlohmann::json&, void*, const FieldKind&, const LoadContext&, const std::string&);
void ObjectPointer(const nlohmann::json&, void*, const FieldKind&, const LoadContext&, const std::string&);
void TemplatePointer(const nlohmann::json&, void*, const FieldKind&, const LoadContext&, const std::string&);
void AssetPointer(const nlohmann::json&, void*, const FieldKind&, const LoadContext&, const std::string&);
void ComponentPointer(const nlohmann::json&, void*, const FieldKind&, const LoadContext&, const std::string&);
void List(const nlohmann::json&, void*, const FieldKind&, const LoadContext&, const std::string&);
void BoolList(const nlohmann::json&, void*, const FieldKind&, const LoadContext&, const std::string&);
void Map(const nlohmann::json&, void*, const FieldKind&, const LoadContext&, const std::string&);
}  // namespace field_decoders

namespace codec_detail {
template <class> inline constexpr bool kAlwaysFalse = false;
template <class> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};

/// The types the built-in kinds read. Any other type is read by its own non-template
/// `DecodeField(const nlohmann::json&, T&, const LoadContext&, const std::string&)`, found
/// by argument-dependent lookup.
template <class V>
inline constexpr bool kBuiltIn =
    std::is_arithmetic_v<V> || std::is_enum_v<V> || std::is_pointer_v<V> || std::is_same_v<V, std::string> ||
    std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> || std::is_same_v<V, Color> ||
    std::is_same_v<V, ActionList> || std::is_same_v<V, ObjectRef> || IsVector<V>::value || IsMap<V>::value;

template <class V> FieldKind MakeKind();
}  // namespace codec_detail

/// The kind of values of type V, built on first use.
template <class V> const FieldKind& FieldKindOf() {
    static const FieldKind kind = codec_detail::MakeKind<V>();
    return kind;
}

/// Reads one content value into `out`, choosing the decoder by the member's type. On a value
/// of the wrong kind it reports a fault at `path` and leaves `out` as it was.
///
/// Kinds: bool; integers (range-checked); float, double; std::string; Vec2/Vec3 as arrays;
/// Color as "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1; enums by the names registered
/// with the context's registry; pointers to assets by asset name (type-checked); pointers to
/// templates by template name; pointers to SceneObject or a component type, and ObjectRef, as
/// paths inside the template; ActionList as an array of {target, action, arg}; std::vector
/// and std::map (string or integer keys) of these. null sets a pointer to nullptr.
template <class V>
    requires codec_detail::kBuiltIn<V>
void DecodeField(const nlohmann::json& j, V& out, const LoadContext& ctx, const std::string& path) {
    const FieldKind& kind = FieldKindOf<V>();
    kind.decode(j, &out, kind, ctx, path);
}

namespace codec_detail {

template <class V> FieldKind MakeKind() {
    FieldKind k;
    if constexpr (std::is_same_v<V, bool>) {
        k.decode = &field_decoders::Bool;
        k.plainSize = sizeof(V);
    } else if constexpr (std::is_enum_v<V>) {
        k.decode = &field_decoders::Enum;
        k.plainSize = sizeof(V);
        k.enumType = &typeid(V);
        k.storeInt = [](void* out, std::int64_t v) { *static_cast<V*>(out) = static_cast<V>(v); };
    } else if constexpr (std::is_integral_v<V>) {
        static_assert(sizeof(V) <= sizeof(std::int64_t));
        k.decode = &field_decoders::Integer;
        k.plainSize = sizeof(V);
        k.min = static_cast<std::int64_t>(std::numeric_limits<V>::min());
        k.max = static_cast<std::uint64_t>(std::numeric_limits<V>::max());
        k.storeInt = [](void* out, std::int64_t v) { *static_cast<V*>(out) = static_cast<V>(v); };
    } else if constexpr (std::is_same_v<V, float>) {
        k.decode = &field_decoders::Float;
        k.plainSize = sizeof(V);
    } else if constexpr (std::is_same_v<V, double>) {
        k.decode = &field_decoders::Double;
        k.plainSize = sizeof(V);
    } else if constexpr (std::is_same_v<V, std::string>) {
        k.decode = &field_decoders::String;
    } else if constexpr (std::is_same_v<V, Vec2>) {
        k.decode = &field_decoders::Vector2;
        k.plainSize = sizeof(V);
    } else if constexpr (std::is_same_v<V, Vec3>) {
        k.decode = &field_decoders::Vector3;
        k.plainSize = sizeof(V);
    } else if constexpr (std::is_same_v<V, Color>) {
        k.decode = &field_decoders::Colour;
        k.plainSize = sizeof(V);
    } else if constexpr (std::is_same_v<V, ActionList>) {
        k.decode = &field_decoders::Actions;
    } else if constexpr (std::is_same_v<V, ObjectRef>) {
        k.decode = &field_decoders::Reference;
    } else if constexpr (std::is_pointer_v<V>) {
        using P = std::remove_cv_t<std::remove_pointer_t<V>>;
        k.storePointer = [](void* out, void* typed) { *static_cast<V*>(out) = static_cast<P*>(typed); };
        if constexpr (std::is_base_of_v<Asset, P>) {
            k.decode = &field_decoders::AssetPointer;
            k.castAsset = [](Asset& a) -> void* { return dynamic_cast<P*>(&a); };
            // Assets are loaded before any template and live for the whole run.
            k.plainSize = sizeof(V);
        } else if constexpr (std::is_same_v<P, Template>) {
            k.decode = &field_decoders::TemplatePointer;
            // A library that gains templates drops its plans, so a plan never holds a stale one.
            k.plainSize = sizeof(V);
        } else if constexpr (std::is_same_v<P, SceneObject>) {
            k.decode = &field_decoders::ObjectPointer;
        } else if constexpr (std::is_base_of_v<Component, P>) {
            k.decode = &field_decoders::ComponentPointer;
            k.findComponent = [](SceneObject& o) -> void* { return o.GetComponent<P>(); };
        } else {
            static_assert(kAlwaysFalse<V>, "no content codec for this pointer type");
        }
    } else if constexpr (IsVector<V>::value) {
        using E = typename V::value_type;
        k.clear = [](void* c) { static_cast<V*>(c)->clear(); };
        k.resize = [](void* c, std::size_t n) { static_cast<V*>(c)->resize(n); };
        if constexpr (std::is_same_v<E, bool>) {
            // std::vector<bool> hands out proxies, not bool&: its items are set one by one.
            k.decode = &field_decoders::BoolList;
            k.storeInt = [](void* c, std::int64_t packed) {
                auto& v = *static_cast<V*>(c);
                v[static_cast<std::size_t>(packed >> 1)] = (packed & 1) != 0;
            };
        } else {
            k.decode = &field_decoders::List;
            k.element = &FieldKindOf<E>;
            k.at = [](void* c, std::size_t i) -> void* { return &(*static_cast<V*>(c))[i]; };
        }
    } else if constexpr (IsMap<V>::value) {
        using K = typename V::key_type;
        k.decode = &field_decoders::Map;
        k.element = &FieldKindOf<typename V::mapped_type>;
        k.clear = [](void* c) { static_cast<V*>(c)->clear(); };
        if constexpr (std::is_same_v<K, std::string>) {
            k.slotByName = [](void* c, const std::string& key) -> void* { return &(*static_cast<V*>(c))[key]; };
        } else if constexpr (std::is_integral_v<K> && sizeof(K) <= sizeof(std::int64_t) &&
                             std::numeric_limits<K>::max() <= std::numeric_limits<std::int64_t>::max()) {
            k.slotByNumber = [](void* c, std::int64_t key) -> void* {
                return &(*static_cast<V*>(c))[static_cast<K>(key)];
            };
            k.keyMin = static_cast<std::int64_t>(std::numeric_limits<K>::min());
            k.keyMax = static_cast<std::int64_t>(std::numeric_limits<K>::max());
        } else {
            static_assert(kAlwaysFalse<V>, "map keys must be strings or integers");
        }
    } else {
        // A type with a decoder of its own.
        k.decode = [](const nlohmann::json& j, void* out, const FieldKind&, const LoadContext& ctx,
                      const std::string& path) { DecodeField(j, *static_cast<V*>(out), ctx, path); };
    }
    return k;
}

}  // namespace codec_detail

}  // namespace rh
