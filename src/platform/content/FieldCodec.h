#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/Asset.h"
#include "platform/content/EnumNames.h"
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

namespace codec_detail {
template <class> inline constexpr bool kAlwaysFalse = false;
template <class> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};

/// A JSON number as a float. JSON numbers are doubles: one beyond float range is refused,
/// since converting it is undefined.
inline bool ReadFloat(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    if (!(std::abs(v) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
    out = static_cast<float>(v);
    return true;
}

inline bool ReadFloats(const nlohmann::json& j, float* out, std::size_t minCount, std::size_t maxCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (std::size_t i = 0; i < j.size(); ++i)
        if (!ReadFloat(j[i], out[i])) return false;
    return true;
}
}  // namespace codec_detail

/// Reads one content value into `out`, choosing the codec by the member's type. On a value
/// of the wrong kind it reports a fault at `path` and leaves `out` as it was.
///
/// Kinds: bool; integers (range-checked); float, double; std::string; Vec2/Vec3 as arrays;
/// Color as "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1; enums by their registered names;
/// pointers to assets by asset name (type-checked); pointers to templates by template name;
/// pointers to SceneObject or a component type, and ObjectRef, as paths inside the template;
/// ActionList as an array of {target, action, arg}; std::vector and std::map (string or
/// integer keys) of these. null sets a pointer to nullptr.
template <class V> void DecodeField(const nlohmann::json& j, V& out, const LoadContext& ctx, const std::string& path) {
    using codec_detail::kAlwaysFalse;
    auto wrong = [&](const char* expected) {
        ctx.Fault(path, std::string("expected ") + expected + ", found " + JsonKind(j));
    };
    if constexpr (std::is_same_v<V, bool>) {
        if (!j.is_boolean()) return wrong("a boolean");
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<V>) {
        const auto& table = EnumNames<V>::Table();
        if (!j.is_string()) return wrong("an enum name");
        const auto& text = j.get_ref<const std::string&>();
        for (const auto& [name, value] : table)
            if (name == text) {
                out = value;
                return;
            }
        std::string names;
        for (const auto& entry : table) names += (names.empty() ? "" : ", ") + entry.first;
        ctx.Fault(path, "unknown value '" + text + "' (one of: " + names + ")");
    } else if constexpr (std::is_integral_v<V>) {
        if (!j.is_number_integer() && !j.is_number_unsigned()) return wrong("an integer");
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<V>::max()))
                return ctx.Fault(path, "integer " + std::to_string(v) + " is out of range");
            out = static_cast<V>(v);
        } else {
            const auto v = j.get<std::int64_t>();
            if (!std::in_range<V>(v)) return ctx.Fault(path, "integer " + std::to_string(v) + " is out of range");
            out = static_cast<V>(v);
        }
    } else if constexpr (std::is_floating_point_v<V>) {
        if (!j.is_number()) return wrong("a number");
        if constexpr (std::is_same_v<V, float>) {
            float value = 0.0f;
            if (!codec_detail::ReadFloat(j, value)) return ctx.Fault(path, "number " + j.dump() + " is out of range");
            out = value;
        } else {
            out = j.get<V>();
        }
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (!j.is_string()) return wrong("a string");
        out = j.get<std::string>();
    } else if constexpr (std::is_same_v<V, Vec2>) {
        float f[2] = {0, 0};
        if (!codec_detail::ReadFloats(j, f, 2, 2)) return wrong("an array of 2 numbers (of float range)");
        out = Vec2{f[0], f[1]};
    } else if constexpr (std::is_same_v<V, Vec3>) {
        float f[3] = {0, 0, 0};
        if (!codec_detail::ReadFloats(j, f, 2, 3)) return wrong("an array of 2 or 3 numbers (of float range)");
        out = Vec3{f[0], f[1], f[2]};
    } else if constexpr (std::is_same_v<V, Color>) {
        if (j.is_string()) {
            auto c = Color::FromHex(j.get<std::string>());
            if (!c) return ctx.Fault(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" +
                                               j.get<std::string>() + "\"");
            out = *c;
            return;
        }
        float f[4] = {1, 1, 1, 1};
        if (!codec_detail::ReadFloats(j, f, 3, 4)) return wrong("a colour (\"#RRGGBB\" or [r, g, b, a])");
        out = Color{f[0], f[1], f[2], f[3]};
    } else if constexpr (std::is_same_v<V, ActionList>) {
        ctx.BindActions(j, out, path);
    } else if constexpr (std::is_same_v<V, ObjectRef>) {
        if (j.is_null()) {
            out = ObjectRef{};
            return;
        }
        if (!j.is_string()) return wrong("an object path");
        ctx.Defer(path, j.get<std::string>(), [&out](SceneObject& target) { out = target.Ref(); });
    } else if constexpr (std::is_pointer_v<V>) {
        using P = std::remove_cv_t<std::remove_pointer_t<V>>;
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) return wrong("a name or path");
        const auto& text = j.get_ref<const std::string&>();
        if constexpr (std::is_base_of_v<Asset, P>) {
            Asset* found = ctx.FindAsset(text);
            if (!found) return ctx.Fault(path, "no asset named '" + text + "'");
            auto* typed = dynamic_cast<P*>(found);
            if (!typed)
                return ctx.Fault(path, "asset '" + text + "' is a " + ctx.AssetTypeName(*found) +
                                           ", not the kind this field takes");
            out = typed;
        } else if constexpr (std::is_same_v<P, Template>) {
            const Template* found = ctx.FindTemplate(text);
            if (!found) return ctx.Fault(path, "no template named '" + text + "'");
            out = found;
        } else if constexpr (std::is_same_v<P, SceneObject>) {
            ctx.Defer(path, text, [&out](SceneObject& target) { out = &target; });
        } else if constexpr (std::is_base_of_v<Component, P>) {
            auto* faults = ctx.faults;
            auto file = ctx.file;
            ctx.Defer(path, text, [&out, faults, file, path, text](SceneObject& target) {
                if (auto* c = target.GetComponent<P>()) {
                    out = c;
                } else if (faults) {
                    faults->push_back({file, path, "'" + text + "' has no component of the kind this field takes"});
                }
            });
        } else {
            static_assert(kAlwaysFalse<V>, "no content codec for this pointer type");
        }
    } else if constexpr (codec_detail::IsVector<V>::value) {
        if (!j.is_array()) return wrong("an array");
        // Decoded in place: references deferred until the copy is built keep the address of
        // their element, so the vector is sized once and never grows afterwards.
        out.clear();
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            if constexpr (std::is_same_v<typename V::value_type, bool>) {
                bool item = false;  // std::vector<bool> hands out proxies, not bool&
                DecodeField(j[i], item, ctx, JsonChild(path, i));
                out[i] = item;
            } else {
                DecodeField(j[i], out[i], ctx, JsonChild(path, i));
            }
        }
    } else if constexpr (codec_detail::IsMap<V>::value) {
        using K = typename V::key_type;
        if (!j.is_object()) return wrong("an object");
        out.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            K key{};
            if constexpr (std::is_same_v<K, std::string>) {
                key = it.key();
            } else if constexpr (std::is_integral_v<K>) {
                try {
                    std::size_t used = 0;
                    const long long v = std::stoll(it.key(), &used);
                    if (used != it.key().size() || !std::in_range<K>(v)) throw std::out_of_range("key");
                    key = static_cast<K>(v);
                } catch (const std::exception&) {
                    ctx.Fault(JsonChild(path, it.key()), "key '" + it.key() + "' is not an integer");
                    continue;
                }
            } else {
                static_assert(kAlwaysFalse<V>, "map keys must be strings or integers");
            }
            DecodeField(it.value(), out[key], ctx, JsonChild(path, it.key()));
        }
    } else {
        static_assert(kAlwaysFalse<V>, "no content codec for this field type");
    }
}

}  // namespace rh
