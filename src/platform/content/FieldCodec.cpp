/*
 * Turns JSON values from content into C++ field values through plain functions that write to an
 * untyped address. A FieldKind, built per C++ type in the header, picks the decoder and supplies
 * the operations that need the real type, such as storing a narrowed integer or casting an asset.
 * Scalars, templates and assets are written at once, while paths to objects and components go to
 * LoadContext::Defer with a callback that fills the field later, so the field's address must stay
 * valid until then. Lists and maps recurse into their element's kind and extend the JSON path, so
 * a fault names the exact item.
 */
#include "platform/content/FieldCodec.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/json/JsonText.h"

namespace rh {

namespace {

// Returns void so that a decoder, itself void, can report and leave in one statement: return
// Wrong(...).
void Wrong(const nlohmann::json& j, const LoadContext& ctx, const std::string& path, const char* expected) {
    ctx.Fault(path, std::string("expected ") + expected + ", found " + JsonKind(j));
}

/// A JSON number as a float. JSON numbers are doubles: one beyond float range is refused,
/// since converting it is undefined.
bool ReadFloat(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    // Written as a negated <= so that a NaN, for which each comparison is false, is refused too.
    // 1e39 is a valid double but exceeds the float maximum of about 3.4e38, so it stops here.
    if (!(std::abs(v) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
    out = static_cast<float>(v);
    return true;
}

// Items are written as they are read, so a failure halfway leaves earlier ones changed; callers
// therefore pass a scratch array, not the field. Entries past the end of a shorter array keep the
// caller's defaults.
bool ReadFloats(const nlohmann::json& j, float* out, std::size_t minCount, std::size_t maxCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (std::size_t i = 0; i < j.size(); ++i)
        if (!ReadFloat(j[i], out[i])) return false;
    return true;
}

}  // namespace

namespace field_decoders {

void Bool(const nlohmann::json& j, void* out, const FieldKind&, const LoadContext& ctx, const std::string& path) {
    if (!j.is_boolean()) return Wrong(j, ctx, path, "a boolean");
    *static_cast<bool*>(out) = j.get<bool>();
}

void Integer(const nlohmann::json& j, void* out, const FieldKind& kind, const LoadContext& ctx,
             const std::string& path) {
    // The test is on how the number is stored, not on its value: 2.0 is held as a floating-point
    // number and is refused.
    if (!j.is_number_integer() && !j.is_number_unsigned()) return Wrong(j, ctx, path, "an integer");
    // The parser stores non-negative integers as unsigned, so values above the int64 maximum
    // arrive here intact. For a uint8 member max is 255, so 300 is a fault.
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > kind.max) return ctx.Fault(path, "integer " + std::to_string(v) + " is out of range");
        // Within the member's range, so within int64 unless the member is a uint64 beyond it:
        // the store narrows through the same bits either way.
        kind.storeInt(out, static_cast<std::int64_t>(v));
    } else {
        const auto v = j.get<std::int64_t>();
        // The sign is tested before the cast because a negative value turns into a huge unsigned
        // one: -5 for an int8 member passes min (-128), but as uint64 it would exceed max (127)
        // and be refused.
        if (v < kind.min || (v >= 0 && static_cast<std::uint64_t>(v) > kind.max))
            return ctx.Fault(path, "integer " + std::to_string(v) + " is out of range");
        kind.storeInt(out, v);
    }
}

void Enum(const nlohmann::json& j, void* out, const FieldKind& kind, const LoadContext& ctx,
          const std::string& path) {
    // Without a registry, or without names for this enum, the table is null and any string ends in
    // the unknown value fault with an empty list of choices.
    const auto* table = ctx.registry ? ctx.registry->EnumNamesOf(*kind.enumType) : nullptr;
    if (!j.is_string()) return Wrong(j, ctx, path, "an enum name");
    const auto& text = j.get_ref<const std::string&>();
    if (table)
        for (const auto& [name, value] : *table)
            if (name == text) {
                kind.storeInt(out, value);
                return;
            }
    std::string names;
    if (table)
        for (const auto& entry : *table) names += (names.empty() ? "" : ", ") + entry.first;
    ctx.Fault(path, "unknown value '" + text + "' (one of: " + names + ")");
}

void Float(const nlohmann::json& j, void* out, const FieldKind&, const LoadContext& ctx, const std::string& path) {
    if (!j.is_number()) return Wrong(j, ctx, path, "a number");
    float value = 0.0f;
    // The kind was checked above, so a failure here can only mean the range, which gets its own
    // message.
    if (!ReadFloat(j, value)) return ctx.Fault(path, "number " + DumpJson(j) + " is out of range");
    *static_cast<float*>(out) = value;
}

void Double(const nlohmann::json& j, void* out, const FieldKind&, const LoadContext& ctx,
            const std::string& path) {
    if (!j.is_number()) return Wrong(j, ctx, path, "a number");
    *static_cast<double*>(out) = j.get<double>();
}

void String(const nlohmann::json& j, void* out, const FieldKind&, const LoadContext& ctx,
            const std::string& path) {
    if (!j.is_string()) return Wrong(j, ctx, path, "a string");
    // Assigned from the JSON's own text: no temporary string between them.
    *static_cast<std::string*>(out) = j.get_ref<const std::string&>();
}

void Vector2(const nlohmann::json& j, void* out, const FieldKind&, const LoadContext& ctx,
             const std::string& path) {
    // Read into a local first: for [1, "x"] the 1 is already written when the second item fails,
    // and the field must stay untouched.
    float f[2] = {0, 0};
    if (!ReadFloats(j, f, 2, 2)) return Wrong(j, ctx, path, "an array of 2 numbers (of float range)");
    *static_cast<Vec2*>(out) = Vec2{f[0], f[1]};
}

void Vector3(const nlohmann::json& j, void* out, const FieldKind&, const LoadContext& ctx,
             const std::string& path) {
    float f[3] = {0, 0, 0};
    // With two numbers z keeps its 0, so [3, 4] gives (3, 4, 0).
    if (!ReadFloats(j, f, 2, 3)) return Wrong(j, ctx, path, "an array of 2 or 3 numbers (of float range)");
    *static_cast<Vec3*>(out) = Vec3{f[0], f[1], f[2]};
}

void Colour(const nlohmann::json& j, void* out, const FieldKind&, const LoadContext& ctx,
            const std::string& path) {
    if (j.is_string()) {
        auto c = Color::FromHex(j.get<std::string>());
        if (!c)
            return ctx.Fault(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" +
                                       j.get<std::string>() + "\"");
        *static_cast<Color*>(out) = *c;
        return;
    }
    // Alpha starts at 1, so [1, 0, 0] is an opaque red.
    float f[4] = {1, 1, 1, 1};
    if (!ReadFloats(j, f, 3, 4)) return Wrong(j, ctx, path, "a colour (\"#RRGGBB\" or [r, g, b, a])");
    *static_cast<Color*>(out) = Color{f[0], f[1], f[2], f[3]};
}

void Actions(const nlohmann::json& j, void* out, const FieldKind&, const LoadContext& ctx,
             const std::string& path) {
    ctx.BindActions(j, *static_cast<ActionList*>(out), path);
}

void Reference(const nlohmann::json& j, void* out, const FieldKind&, const LoadContext& ctx,
               const std::string& path) {
    auto& ref = *static_cast<ObjectRef*>(out);
    if (j.is_null()) {
        ref = ObjectRef{};
        return;
    }
    if (!j.is_string()) return Wrong(j, ctx, path, "an object path");
    // The callback holds the field by reference and runs once the target object is known. Until
    // then the field keeps its old value. An empty string means success; other text is the reason
    // for a fault.
    ctx.Defer(path, j.get<std::string>(), [&ref](SceneObject& target, const PendingReference&) {
        ref = target.Ref();
        return std::string{};
    });
}

namespace {
/// The text of a name or path field; false (with `out` set to nullptr for null) when there is
/// none to look up.
bool PointerText(const nlohmann::json& j, void* out, const FieldKind& kind, const LoadContext& ctx,
                 const std::string& path) {
    if (j.is_null()) {
        kind.storePointer(out, nullptr);
        return false;
    }
    if (!j.is_string()) {
        Wrong(j, ctx, path, "a name or path");
        return false;
    }
    return true;
}
}  // namespace

void ObjectPointer(const nlohmann::json& j, void* out, const FieldKind& kind, const LoadContext& ctx,
                   const std::string& path) {
    if (!PointerText(j, out, kind, ctx, path)) return;
    // Copied out so that the callback depends on the function pointer alone, not on the kind.
    auto store = kind.storePointer;
    ctx.Defer(path, j.get<std::string>(), [out, store](SceneObject& target, const PendingReference&) {
        store(out, &target);
        return std::string{};
    });
}

void TemplatePointer(const nlohmann::json& j, void* out, const FieldKind& kind, const LoadContext& ctx,
                     const std::string& path) {
    if (!PointerText(j, out, kind, ctx, path)) return;
    const auto& text = j.get_ref<const std::string&>();
    // Looked up at once rather than deferred, so the template must already be known to the context
    // when the field is decoded.
    const Template* found = ctx.FindTemplate(text);
    if (!found) return ctx.Fault(path, "no template named '" + text + "'");
    kind.storePointer(out, const_cast<Template*>(found));
}

void AssetPointer(const nlohmann::json& j, void* out, const FieldKind& kind, const LoadContext& ctx,
                  const std::string& path) {
    if (!PointerText(j, out, kind, ctx, path)) return;
    const auto& text = j.get_ref<const std::string&>();
    Asset* found = ctx.FindAsset(text);
    if (!found) return ctx.Fault(path, "no asset named '" + text + "'");
    // The cast yields null for an asset of another type. Its result, not the address of the Asset
    // base, must be stored, because storePointer casts the void pointer straight back to the
    // field's type and the two addresses may differ.
    void* typed = kind.castAsset(*found);
    if (!typed)
        return ctx.Fault(path, "asset '" + text + "' is a " + ctx.AssetTypeName(*found) +
                                   ", not the kind this field takes");
    kind.storePointer(out, typed);
}

void ComponentPointer(const nlohmann::json& j, void* out, const FieldKind& kind, const LoadContext& ctx,
                      const std::string& path) {
    if (!PointerText(j, out, kind, ctx, path)) return;
    // The kind outlives every copy (a function-local static), so the binder keeps only it.
    const FieldKind* k = &kind;
    ctx.Defer(path, j.get<std::string>(), [out, k](SceneObject& target, const PendingReference& ref) -> std::string {
        // Whether the object has a fitting component can be told only now, when the path has led
        // to an object.
        if (void* c = k->findComponent(target)) {
            k->storePointer(out, c);
            return {};
        }
        return "'" + ref.targetPath + "' has no component of the kind this field takes";
    });
}

void List(const nlohmann::json& j, void* out, const FieldKind& kind, const LoadContext& ctx,
          const std::string& path) {
    if (!j.is_array()) return Wrong(j, ctx, path, "an array");
    // Decoded in place: references deferred until the copy is built keep the address of
    // their element, so the vector is sized once and never grows afterwards.
    kind.clear(out);
    // New items are value-initialised, and a faulty one keeps that value while the rest still
    // load: [1, "x", 3] into a list of int gives 1, 0, 3 and one fault at the second item.
    kind.resize(out, j.size());
    const FieldKind& element = kind.element();
    for (std::size_t i = 0; i < j.size(); ++i) element.decode(j[i], kind.at(out, i), element, ctx, JsonChild(path, i));
}

void BoolList(const nlohmann::json& j, void* out, const FieldKind& kind, const LoadContext& ctx,
              const std::string& path) {
    if (!j.is_array()) return Wrong(j, ctx, path, "an array");
    kind.clear(out);
    kind.resize(out, j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        bool item = false;
        Bool(j[i], &item, kind, ctx, JsonChild(path, i));
        // Index and value travel in one integer, the value in the lowest bit: item 3 being true is
        // sent as 7, which the store splits into 7 >> 1 = 3 and 7 & 1 = 1. A faulty item is stored
        // as false.
        kind.storeInt(out, static_cast<std::int64_t>(i << 1) | (item ? 1 : 0));
    }
}

void Map(const nlohmann::json& j, void* out, const FieldKind& kind, const LoadContext& ctx,
         const std::string& path) {
    if (!j.is_object()) return Wrong(j, ctx, path, "an object");
    kind.clear(out);
    const FieldKind& element = kind.element();
    for (auto it = j.begin(); it != j.end(); ++it) {
        void* slot = nullptr;
        // Only maps with string keys set slotByName. Either slot function creates the entry before
        // its value is decoded, so a faulty value leaves a default entry under its key. Map
        // entries don't move as others are added, so deferred references into them stay valid.
        if (kind.slotByName) {
            slot = kind.slotByName(out, it.key());
        } else {
            try {
                std::size_t used = 0;
                const long long v = std::stoll(it.key(), &used);
                // JSON keys are text, and stoll stops at the first character it can't use: "12a"
                // gives 12 with 2 of 3 characters used. Such a key, or one outside the key type's
                // range, is thrown into the same handler as text that is no number, and only that
                // entry is skipped.
                if (used != it.key().size() || v < kind.keyMin || v > kind.keyMax) throw std::out_of_range("key");
                slot = kind.slotByNumber(out, v);
            } catch (const std::exception&) {
                ctx.Fault(JsonChild(path, it.key()), "key '" + it.key() + "' is not an integer");
                continue;
            }
        }
        element.decode(it.value(), slot, element, ctx, JsonChild(path, it.key()));
    }
}

}  // namespace field_decoders

}  // namespace rh
