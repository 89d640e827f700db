#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/content/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneObject.h"

namespace rh {

/// The one table of content types: each component type and asset kind by its content name,
/// with its factory, field loaders and named actions. Templates, scenes, the asset catalogue
/// and action lists all go through it; nothing else switches over type names.
///
/// Registration happens once at start-up (the engine's types, then the game's) and the
/// registry must outlive every object built from content, since bound actions use its
/// type tests. Registering a name twice is a programming error (std::logic_error).
class ComponentRegistry {
public:
    template <class T> TypeBinder<T, Component> Register(std::string_view name) {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(std::is_default_constructible_v<T>, "content-made components need a default constructor");
        return TypeBinder<T, Component>(Add(components_, name, typeid(T), &Make<T, Component>, &IsA<T, Component>));
    }
    template <class T> TypeBinder<T, Asset> RegisterAsset(std::string_view name) {
        static_assert(std::is_base_of_v<Asset, T>);
        static_assert(std::is_default_constructible_v<T>, "content-made assets need a default constructor");
        return TypeBinder<T, Asset>(Add(assets_, name, typeid(T), &Make<T, Asset>, &IsA<T, Asset>));
    }
    /// The binder of a component type registered earlier, so that a folder above the type's
    /// own may add the fields that link to its types (the popups layer's links to the token
    /// chooser and the summary) without the lower folder naming them. Extending a type that
    /// is not registered yet is a programming error (std::logic_error).
    template <class T> TypeBinder<T, Component> Extend() {
        static_assert(std::is_base_of_v<Component, T>);
        return TypeBinder<T, Component>(Registered(components_, typeid(T), "content type"));
    }
    /// The same for an asset kind registered earlier.
    template <class T> TypeBinder<T, Asset> ExtendAsset() {
        static_assert(std::is_base_of_v<Asset, T>);
        return TypeBinder<T, Asset>(Registered(assets_, typeid(T), "asset kind"));
    }
    /// The names content uses for an enum's values ("Harvest" -> PeonAction::Harvest); each
    /// registry keeps its own tables, and enum fields loaded through it read them.
    template <class E> void Enum(std::vector<std::pair<std::string, E>> names) {
        static_assert(std::is_enum_v<E>);
        EnumTable table;
        table.reserve(names.size());
        for (auto& [name, value] : names) table.emplace_back(std::move(name), static_cast<std::int64_t>(value));
        enums_[typeid(E)] = std::move(table);
    }
    using EnumTable = std::vector<std::pair<std::string, std::int64_t>>;
    /// The names registered for the enum type, or nullptr when there are none.
    const EnumTable* EnumNamesOf(const std::type_info& type) const;

    const TypeInfo<Component>* FindComponentType(std::string_view name) const { return Lookup(components_, name); }
    const TypeInfo<Asset>* FindAssetType(std::string_view name) const { return Lookup(assets_, name); }
    /// The registered name of the object's exact type, or "" when it is not registered.
    std::string TypeNameOf(const Component& component) const;
    std::string TypeNameOf(const Asset& asset) const;
    std::vector<std::string> ComponentTypeNames() const;

    /// Reads an action list from content: an array of entries
    ///   {"target": "Panel/Icon", "action": "Graphic.SetColor", "arg": "#FF0000"}
    /// "target" is a path from the component's object inside the same template (omitted: the
    /// object itself); "asset" names an asset instead. "action" is "Type.Action", or one of
    /// the actions every object has: "SetActive" (bool arg) and "Destroy". Each callback holds
    /// a weak link, so a destroyed target is skipped.
    void BindActions(const nlohmann::json& value, ActionList& list, const LoadContext& ctx,
                     const std::string& path) const;

    /// One entry of an action list, as content wrote it: everything but the link to the
    /// target, which each copy makes for its own objects.
    struct ActionEntry {
        enum class Op : std::uint8_t { OnAsset, SetActive, SetActiveFromValue, Destroy, Call };
        Op op = Op::Call;
        /// SetActive's argument.
        bool on = false;
        /// An action on an asset, bound at once (assets live for the whole run).
        std::function<void(const ActionArgs&)> onAsset;
        /// "Type.Action": the call on the target's first live component that is a Type, the
        /// type test, and the type's name for faults.
        std::optional<ActionCall<Component>> call;
        bool (*isA)(const Component&) = nullptr;
        std::string typeName;
        /// The target's path from the component's object ("" for the object itself), and
        /// where a target that does not fit is reported.
        std::string targetPath;
        std::string targetJsonPath;

        /// Runs the action on its target object (not for an action on an asset).
        void Run(SceneObject& target, const ActionArgs& args) const;
    };
    using PreparedActions = std::vector<std::shared_ptr<const ActionEntry>>;
    /// A listener's link to its target, filled once the copy is complete: the target's link,
    /// and the object it was made from, reached while the link has not expired (a test
    /// without taking a reference, on every call).
    struct BoundAction {
        ObjectRef slot;
        SceneObject* target = nullptr;
        std::shared_ptr<const ActionEntry> entry;
    };
    /// The entries of an action list as BindActions reads them, faults reported to ctx; nullopt
    /// when the value is not an array. An entry with a fault is left out, as BindActions does.
    std::optional<PreparedActions> PrepareActions(const nlohmann::json& value, const LoadContext& ctx,
                                                  const std::string& path) const;
    /// Fills `list` from prepared entries, as BindActions does from their JSON: the targets are
    /// deferred through ctx, resolved once the copy is complete.
    void BindPrepared(const PreparedActions& actions, ActionList& list, const LoadContext& ctx) const;
    /// Adds one prepared entry to `list` with its target deferred through ctx, by its path.
    static void AttachEntry(const std::shared_ptr<const ActionEntry>& entry, ActionList& list, const LoadContext& ctx);
    /// Adds one prepared entry on an object (not an asset) to `list` and hands back its link,
    /// for a caller that finds the target itself and then calls LinkTarget. The link lives as
    /// long as the listener.
    static BoundAction& AttachUnlinked(const std::shared_ptr<const ActionEntry>& entry, ActionList& list);
    /// Links a listener to its target; "" when the target fits, else why not (the fault).
    static std::string LinkTarget(BoundAction& bound, SceneObject& target);
    /// Adds one prepared entry to `list` already linked to its target (ignored for an action
    /// on an asset); "" when the target fits, else why not (the fault).
    static std::string AttachLinked(const std::shared_ptr<const ActionEntry>& entry, ActionList& list,
                                    SceneObject* target);

private:
    template <class Base> using Table = std::map<std::string, std::unique_ptr<TypeInfo<Base>>, std::less<>>;

    template <class T, class Base> static std::unique_ptr<Base> Make() {
        // A component made through Create tells the engine whether its class has an Update.
        if constexpr (std::is_same_v<Base, Component>)
            return Component::Create<T>();
        else
            return std::make_unique<T>();
    }
    template <class T, class Base> static bool IsA(const Base& b) {
        // A component's test goes through its class's cast table: the dynamic_cast's answer,
        // worked out once per class (bound actions test their target's components per call).
        if constexpr (std::is_same_v<Base, Component>)
            return detail::ComponentCast<T>(const_cast<Component*>(&b)) != nullptr;
        else
            return dynamic_cast<const T*>(&b) != nullptr;
    }
    // Out of line (ComponentRegistry.cpp), for components and assets: registering a type
    // costs its two small functions above, not a copy of the table code per type.
    template <class Base>
    TypeInfo<Base>& Add(Table<Base>& table, std::string_view name, std::type_index type,
                        std::unique_ptr<Base> (*factory)(), bool (*isA)(const Base&));
    template <class Base> TypeInfo<Base>& Registered(Table<Base>& table, std::type_index type, const char* what);
    template <class Base> static const TypeInfo<Base>* Lookup(const Table<Base>& table, std::string_view name) {
        auto it = table.find(name);
        return it == table.end() ? nullptr : it->second.get();
    }

    std::shared_ptr<const ActionEntry> PrepareEntry(const nlohmann::json& entry, const LoadContext& ctx,
                                                    const std::string& path) const;

    Table<Component> components_;
    Table<Asset> assets_;
    std::unordered_map<std::type_index, std::string> names_;
    std::unordered_map<std::type_index, EnumTable> enums_;
};

}  // namespace rh
