#include "platform/content/ComponentRegistry.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/scene/Engine.h"

namespace rh {

template <class Base>
TypeInfo<Base>& ComponentRegistry::Add(Table<Base>& table, std::string_view name, std::type_index type,
                                       std::unique_ptr<Base> (*factory)(), bool (*isA)(const Base&)) {
    std::string key(name);
    if (table.contains(key)) throw std::logic_error("content type '" + key + "' registered twice");
    if (names_.contains(type)) throw std::logic_error("a C++ type is registered under two content names: " + key);
    auto info = std::make_unique<TypeInfo<Base>>();
    info->name = key;
    info->type = type;
    info->factory = factory;
    info->isA = isA;
    TypeInfo<Base>& ref = *info;
    table.emplace(key, std::move(info));
    names_.emplace(type, std::move(key));
    return ref;
}

template <class Base>
TypeInfo<Base>& ComponentRegistry::Registered(Table<Base>& table, std::type_index type, const char* what) {
    const auto name = names_.find(type);
    const auto info = name == names_.end() ? table.end() : table.find(name->second);
    if (info == table.end())
        throw std::logic_error(std::string(what) + " extended before it is registered: " + type.name());
    return *info->second;
}

template TypeInfo<Component>& ComponentRegistry::Add(Table<Component>&, std::string_view, std::type_index,
                                                     std::unique_ptr<Component> (*)(), bool (*)(const Component&));
template TypeInfo<Asset>& ComponentRegistry::Add(Table<Asset>&, std::string_view, std::type_index,
                                                 std::unique_ptr<Asset> (*)(), bool (*)(const Asset&));
template TypeInfo<Component>& ComponentRegistry::Registered(Table<Component>&, std::type_index, const char*);
template TypeInfo<Asset>& ComponentRegistry::Registered(Table<Asset>&, std::type_index, const char*);

std::string ComponentRegistry::TypeNameOf(const Component& component) const {
    auto it = names_.find(typeid(component));
    return it == names_.end() ? std::string{} : it->second;
}

std::string ComponentRegistry::TypeNameOf(const Asset& asset) const {
    auto it = names_.find(typeid(asset));
    return it == names_.end() ? std::string{} : it->second;
}

const ComponentRegistry::EnumTable* ComponentRegistry::EnumNamesOf(const std::type_info& type) const {
    auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::ComponentTypeNames() const {
    std::vector<std::string> out;
    for (const auto& [name, info] : components_) out.push_back(name);
    return out;
}

/// One entry of an action list, as content wrote it: everything but the link to the target,
/// which each copy makes for its own objects.
struct ComponentRegistry::ActionEntry {
    /// An action on an asset, bound at once (assets live for the whole run).
    std::function<void(const ActionArgs&)> onAsset;
    /// Else the call on the target object.
    std::function<void(SceneObject&, const ActionArgs&)> call;
    /// The target's path from the component's object ("" for the object itself), and where a
    /// target that does not fit is reported.
    std::string targetPath;
    std::string targetJsonPath;
    /// For "Type.Action": the component type the target must have, and its name for faults.
    bool (*isA)(const Component&) = nullptr;
    std::string typeName;
};

std::optional<ComponentRegistry::PreparedActions> ComponentRegistry::PrepareActions(const nlohmann::json& value,
                                                                                   const LoadContext& ctx,
                                                                                   const std::string& path) const {
    if (!value.is_array()) {
        ctx.Fault(path, "expected an array of actions, found " + JsonKind(value));
        return std::nullopt;
    }
    PreparedActions out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i)
        if (auto entry = PrepareEntry(value[i], ctx, JsonChild(path, i))) out.push_back(std::move(entry));
    return out;
}

void ComponentRegistry::BindPrepared(const PreparedActions& actions, ActionList& list, const LoadContext& ctx) const {
    list.Clear();
    for (const auto& entry : actions) AttachEntry(entry, list, ctx);
}

void ComponentRegistry::BindActions(const nlohmann::json& value, ActionList& list, const LoadContext& ctx,
                                    const std::string& path) const {
    // Entry by entry, so that each entry's faults come before the next entry's, as they read.
    if (!value.is_array()) {
        ctx.Fault(path, "expected an array of actions, found " + JsonKind(value));
        return;
    }
    list.Clear();
    for (std::size_t i = 0; i < value.size(); ++i)
        if (auto entry = PrepareEntry(value[i], ctx, JsonChild(path, i))) AttachEntry(entry, list, ctx);
}

void ComponentRegistry::AttachEntry(const std::shared_ptr<const ActionEntry>& entry, ActionList& list,
                                    const LoadContext& ctx) {
    if (entry->onAsset) {
        list.AddListener([entry](const ActionArgs& a) { entry->onAsset(a); });
        return;
    }
    // The target, filled once the copy is complete; the listener's index keeps the list's
    // order meanwhile. Both callbacks hold only this one pointer, within std::function's own
    // storage.
    struct Bound {
        ObjectRef slot;
        std::shared_ptr<const ActionEntry> entry;
    };
    auto bound = std::make_shared<Bound>(Bound{ObjectRef{}, entry});
    list.AddListener([bound](const ActionArgs& a) {
        if (SceneObject* o = bound->slot.Get()) bound->entry->call(*o, a);
    });
    ctx.Defer(entry->targetJsonPath, entry->targetPath,
              [bound](SceneObject& t, const PendingReference&) -> std::string {
                  bound->slot = t.Ref();
                  const ActionEntry& e = *bound->entry;
                  if (!e.isA) return {};
                  for (const auto& comp : t.Components())
                      if (e.isA(*comp)) return {};
                  return "'" + (e.targetPath.empty() ? std::string(".") : e.targetPath) + "' has no " + e.typeName;
              });
}

std::shared_ptr<const ComponentRegistry::ActionEntry> ComponentRegistry::PrepareEntry(const nlohmann::json& entry,
                                                                                      const LoadContext& ctx,
                                                                                      const std::string& path) const {
    if (!entry.is_object()) {
        ctx.Fault(path, "expected an action {\"target\", \"action\", \"arg\"}, found " + JsonKind(entry));
        return nullptr;
    }
    static const std::set<std::string, std::less<>> kKeys{"target", "asset", "action", "arg"};
    bool bad = false;
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (!kKeys.contains(it.key())) {
            ctx.Fault(JsonChild(path, it.key()), "unknown key '" + it.key() + "' in an action");
            bad = true;
        }
    const auto action = entry.find("action");
    if (action == entry.end() || !action->is_string()) {
        ctx.Fault(JsonChild(path, "action"), "an action needs \"action\": \"Type.Action\"");
        return nullptr;
    }
    const auto target = entry.find("target");
    const auto asset = entry.find("asset");
    if (target != entry.end() && !target->is_string()) {
        ctx.Fault(JsonChild(path, "target"), "expected an object path, found " + JsonKind(*target));
        return nullptr;
    }
    if (target != entry.end() && asset != entry.end()) {
        ctx.Fault(path, "an action has a \"target\" or an \"asset\", not both");
        return nullptr;
    }
    if (bad) return nullptr;

    const std::string& name = action->get_ref<const std::string&>();
    const std::string actionPath = JsonChild(path, "action");
    const nlohmann::json* arg = entry.contains("arg") ? &entry.at("arg") : nullptr;
    const std::string argPath = JsonChild(path, "arg");
    const std::size_t dot = name.find('.');
    const std::string typeName = dot == std::string::npos ? std::string{} : name.substr(0, dot);
    const std::string member = dot == std::string::npos ? name : name.substr(dot + 1);
    auto out = std::make_shared<ActionEntry>();

    // An action on an asset resolves at once: assets exist before any template is built.
    if (asset != entry.end()) {
        if (!asset->is_string()) {
            ctx.Fault(JsonChild(path, "asset"), "expected an asset name, found " + JsonKind(*asset));
            return nullptr;
        }
        const auto* info = FindAssetType(typeName);
        if (!info) return ctx.Fault(actionPath, "unknown asset type in action '" + name + "'"), nullptr;
        auto act = info->actions.find(member);
        if (act == info->actions.end()) return ctx.Fault(actionPath, "unknown action '" + name + "'"), nullptr;
        Asset* found = ctx.FindAsset(asset->get<std::string>());
        if (!found)
            return ctx.Fault(JsonChild(path, "asset"), "no asset named '" + asset->get<std::string>() + "'"), nullptr;
        if (!info->isA(*found))
            return ctx.Fault(JsonChild(path, "asset"), "asset '" + found->name + "' is a " +
                                                           ctx.AssetTypeName(*found) + ", not a " + typeName),
                   nullptr;
        auto call = act->second(arg, ctx, argPath);
        if (!call) return nullptr;
        // Assets live for the whole run, so the pointer cannot dangle.
        out->onAsset = [found, c = std::move(*call)](const ActionArgs& a) { c(*found, a); };
        return out;
    }

    // Built-in actions on any object, else "Type.Action" on the target's component.
    if (typeName.empty() || typeName == "SceneObject") {
        if (member == "SetActive") {
            if (arg && !arg->is_boolean())
                return ctx.Fault(argPath, "expected a boolean, found " + JsonKind(*arg)), nullptr;
            if (arg) {
                const bool on = arg->get<bool>();
                out->call = [on](SceneObject& o, const ActionArgs&) { o.SetActive(on); };
            } else {
                out->call = [](SceneObject& o, const ActionArgs& a) {
                    if (a.values.empty()) return Log::Warning("SetActive skipped: no arg and no value passed");
                    o.SetActive(a.values.front() != 0.0f);
                };
            }
        } else if (member == "Destroy") {
            if (arg) return ctx.Fault(argPath, "Destroy takes no \"arg\""), nullptr;
            out->call = [](SceneObject& o, const ActionArgs&) { o.GetEngine().Destroy(o); };
        } else {
            return ctx.Fault(actionPath,
                             "unknown action '" + name + "' (write \"Type.Action\", or SetActive, Destroy)"),
                   nullptr;
        }
    } else {
        const auto* info = FindComponentType(typeName);
        if (!info) return ctx.Fault(actionPath, "unknown component type in action '" + name + "'"), nullptr;
        auto act = info->actions.find(member);
        if (act == info->actions.end()) return ctx.Fault(actionPath, "unknown action '" + name + "'"), nullptr;
        auto prepared = act->second(arg, ctx, argPath);
        if (!prepared) return nullptr;
        auto isA = info->isA;
        out->call = [isA, c = std::move(*prepared)](SceneObject& o, const ActionArgs& a) {
            // Looked up at each call: the component may have been removed since binding.
            for (const auto& comp : o.Components())
                if (!comp->IsDestroyed() && isA(*comp)) return c(*comp, a);
        };
        out->isA = isA;
        out->typeName = typeName;
    }
    out->targetPath = target == entry.end() ? std::string{} : target->get<std::string>();
    out->targetJsonPath = target == entry.end() ? path : JsonChild(path, "target");
    return out;
}

}  // namespace rh
