/*
 * Keeps registered types under two indexes, content name to type record and C++ type to content
 * name, and turns JSON action lists into callbacks. An entry is first prepared: its keys, action
 * name and argument are checked against the registered types, giving a shared constant record with
 * no link to any scene object. Attaching then adds a listener that pairs the record with a weak
 * link to one target, made at once or deferred through the load context. Types and their actions
 * must be registered before content that names them is prepared.
 */
#include "platform/content/ComponentRegistry.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/scene/Engine.h"

namespace rh {

// Both checks come before the first insert, so a duplicate throws with the tables unchanged.
// Components and assets have separate name tables but share `names_`: one name may serve a
// component and an asset, while one C++ type can be registered only once overall.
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
    // The key is copied here because the next line moves it. The record is on the heap, so `ref`
    // survives the move of `info` and later registrations.
    table.emplace(key, std::move(info));
    names_.emplace(type, std::move(key));
    return ref;
}

// Goes from C++ type to name, then from name to record; a miss at either step ends in the same
// throw.
template <class Base>
TypeInfo<Base>& ComponentRegistry::Registered(Table<Base>& table, std::type_index type, const char* what) {
    const auto name = names_.find(type);
    const auto info = name == names_.end() ? table.end() : table.find(name->second);
    if (info == table.end())
        throw std::logic_error(std::string(what) + " extended before it is registered: " + type.name());
    return *info->second;
}

// The template bodies are only in this source file, so the header's Register and Extend link
// against these instantiations; another Base would need its own.
template TypeInfo<Component>& ComponentRegistry::Add(Table<Component>&, std::string_view, std::type_index,
                                                     std::unique_ptr<Component> (*)(), bool (*)(const Component&));
template TypeInfo<Asset>& ComponentRegistry::Add(Table<Asset>&, std::string_view, std::type_index,
                                                 std::unique_ptr<Asset> (*)(), bool (*)(const Asset&));
template TypeInfo<Component>& ComponentRegistry::Registered(Table<Component>&, std::type_index, const char*);
template TypeInfo<Asset>& ComponentRegistry::Registered(Table<Asset>&, std::type_index, const char*);

// typeid on a polymorphic reference gives the object's dynamic class, so an unregistered subclass
// of a registered type yields "" and not its base's name.
std::string ComponentRegistry::TypeNameOf(const Component& component) const {
    auto it = names_.find(typeid(component));
    return it == names_.end() ? std::string{} : it->second;
}

std::string ComponentRegistry::TypeNameOf(const Asset& asset) const {
    auto it = names_.find(typeid(asset));
    return it == names_.end() ? std::string{} : it->second;
}

// The pointer leads into `enums_`, whose elements stay put as other enums are added; registering
// the same enum again replaces the table behind it.
const ComponentRegistry::EnumTable* ComponentRegistry::EnumNamesOf(const std::type_info& type) const {
    auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::ComponentTypeNames() const {
    std::vector<std::string> out;
    for (const auto& [name, info] : components_) out.push_back(name);
    return out;
}

void ComponentRegistry::ActionEntry::Run(SceneObject& target, const ActionArgs& args) const {
    switch (op) {
        case Op::SetActive: return target.SetActive(on);
        case Op::SetActiveFromValue:
            if (args.values.empty()) return Log::Warning("SetActive skipped: no arg and no value passed");
            // Only the first value counts, and any non-zero one activates: 1 and -0.5 switch the
            // object on, 0 switches it off.
            return target.SetActive(args.values.front() != 0.0f);
        case Op::Destroy: return target.GetEngine().Destroy(target);
        // Only the first live match in component order is called. Returning right after the call
        // also keeps the loop from going back to a component list the action may have changed.
        case Op::Call:
            // Looked up at each call: the component may have been removed since binding.
            for (const auto& comp : target.Components())
                if (!comp->IsDestroyed() && isA(*comp)) return (*call)(*comp, args);
            return;
        case Op::OnAsset: return;
    }
}

// An empty array gives an empty list, not nullopt. Of three entries with a faulty second, the
// first and third remain, in order.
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

// Binding replaces the list's listeners. The listeners share the prepared entries, so binding many
// copies neither reads the JSON again nor repeats its checks.
void ComponentRegistry::BindPrepared(const PreparedActions& actions, ActionList& list, const LoadContext& ctx) const {
    list.Clear();
    for (const auto& entry : actions) AttachEntry(entry, list, ctx);
}

void ComponentRegistry::BindActions(const nlohmann::json& value, ActionList& list, const LoadContext& ctx,
                                    const std::string& path) const {
    // Entry by entry, so that each entry's faults come before the next entry's, as they read.
    if (!value.is_array()) {
        // Returning before Clear leaves the list's present listeners in place when the value is
        // not an array.
        ctx.Fault(path, "expected an array of actions, found " + JsonKind(value));
        return;
    }
    list.Clear();
    for (std::size_t i = 0; i < value.size(); ++i)
        if (auto entry = PrepareEntry(value[i], ctx, JsonChild(path, i))) AttachEntry(entry, list, ctx);
}

ComponentRegistry::BoundAction& ComponentRegistry::AttachUnlinked(const std::shared_ptr<const ActionEntry>& entry,
                                                                  ActionList& list) {
    // The listener's index keeps the list's order until the target is linked. The callback
    // holds only this one pointer.
    auto bound = std::make_shared<BoundAction>(BoundAction{ObjectRef{}, nullptr, entry});
    // Taken before the pointer moves into the callback; the BoundAction itself does not move.
    // Copies of the callback share it too, so a link filled in later is seen by whichever copy
    // runs.
    BoundAction& out = *bound;
    list.AddListener([bound = std::move(bound)](const ActionArgs& a) {
        // A link not made yet (or to an object that is gone) has expired.
        if (!bound->slot.Expired()) bound->entry->Run(*bound->target, a);
    });
    return out;
}

namespace {
/// Why an entry's target does not fit it ("" when it does).
std::string TargetMismatch(const ComponentRegistry::ActionEntry& e, const SceneObject& target) {
    // Only Call entries carry a type test; SetActive and Destroy fit every object.
    if (!e.isA) return {};
    for (const auto& comp : target.Components())
        if (e.isA(*comp)) return {};
    return "'" + (e.targetPath.empty() ? std::string(".") : e.targetPath) + "' has no " + e.typeName;
}
}  // namespace

// Slot and pointer are set together, since the raw pointer is followed only while the slot has not
// expired. The link is made even when a mismatch is returned; Run then finds no matching component
// and does nothing.
std::string ComponentRegistry::LinkTarget(BoundAction& bound, SceneObject& target) {
    bound.slot = target.Ref();
    bound.target = &target;
    return TargetMismatch(*bound.entry, target);
}

// `target` may be null only for an asset action; every other entry dereferences it. A mismatch is
// returned after the listener has been added, so the caller still has a linked listener in the
// list.
std::string ComponentRegistry::AttachLinked(const std::shared_ptr<const ActionEntry>& entry, ActionList& list,
                                            SceneObject* target) {
    if (entry->op == ActionEntry::Op::OnAsset) {
        list.AddListener([entry](const ActionArgs& a) { entry->onAsset(a); });
        return {};
    }
    // The link lives in the callback itself: one block per listener, one step from the call
    // to the target's link.
    list.AddListener([bound = BoundAction{target->Ref(), target, entry}](const ActionArgs& a) {
        if (!bound.slot.Expired()) bound.entry->Run(*bound.target, a);
    });
    return TargetMismatch(*entry, *target);
}

// The listener takes its place in the list now and its target comes later, so the order in which
// targets resolve does not change the order of the calls.
void ComponentRegistry::AttachEntry(const std::shared_ptr<const ActionEntry>& entry, ActionList& list,
                                    const LoadContext& ctx) {
    if (entry->op == ActionEntry::Op::OnAsset) {
        list.AddListener([entry](const ActionArgs& a) { entry->onAsset(a); });
        return;
    }
    BoundAction* bound = &AttachUnlinked(entry, list);
    // The listener owns the link; the binder runs while the copy is built, before anyone
    // can call or drop it.
    ctx.Defer(entry->targetJsonPath, entry->targetPath,
              [bound](SceneObject& t, const PendingReference&) { return LinkTarget(*bound, t); });
}

std::shared_ptr<const ComponentRegistry::ActionEntry> ComponentRegistry::PrepareEntry(const nlohmann::json& entry,
                                                                                      const LoadContext& ctx,
                                                                                      const std::string& path) const {
    if (!entry.is_object()) {
        ctx.Fault(path, "expected an action {\"target\", \"action\", \"arg\"}, found " + JsonKind(entry));
        return nullptr;
    }
    static const std::set<std::string, std::less<>> kKeys{"target", "asset", "action", "arg"};
    // Unknown keys do not stop the checks at once: an entry with a stray key and no "action"
    // reports both faults. The flag rejects the entry only after the shape checks.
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
    // Null means the key is absent. An explicit JSON null still gives a pointer, so SetActive
    // reports it as a non-boolean.
    const nlohmann::json* arg = entry.contains("arg") ? &entry.at("arg") : nullptr;
    const std::string argPath = JsonChild(path, "arg");
    // Splits at the first dot: "Graphic.SetColor" gives "Graphic" and "SetColor", while "Destroy"
    // gives an empty type and "Destroy".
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
        // The comma expression reports the fault and then returns nullptr, which makes the callers
        // leave the entry out.
        if (!info) return ctx.Fault(actionPath, "unknown asset type in action '" + name + "'"), nullptr;
        auto act = info->actions.find(member);
        if (act == info->actions.end()) return ctx.Fault(actionPath, "unknown action '" + name + "'"), nullptr;
        Asset* found = ctx.FindAsset(asset->get<std::string>());
        if (!found)
            return ctx.Fault(JsonChild(path, "asset"), "no asset named '" + asset->get<std::string>() + "'"), nullptr;
        // The test is a dynamic_cast, so an asset of a class derived from the named type passes as
        // well.
        if (!info->isA(*found))
            return ctx.Fault(JsonChild(path, "asset"), "asset '" + found->name + "' is a " +
                                                           ctx.AssetTypeName(*found) + ", not a " + typeName),
                   nullptr;
        // The argument is handed over once, while preparing; an empty result drops the entry.
        auto call = act->second(arg, ctx, argPath);
        if (!call) return nullptr;
        // Assets live for the whole run, so the pointer cannot dangle.
        out->op = ActionEntry::Op::OnAsset;
        out->onAsset = [found, c = std::move(*call)](const ActionArgs& a) { c(*found, a); };
        return out;
    }

    // Built-in actions on any object, else "Type.Action" on the target's component.
    if (typeName.empty() || typeName == "SceneObject") {
        if (member == "SetActive") {
            if (arg && !arg->is_boolean())
                return ctx.Fault(argPath, "expected a boolean, found " + JsonKind(*arg)), nullptr;
            // With "arg": false the action hides its target whatever the caller passes; without
            // "arg" the choice waits for the first value passed at the call.
            if (arg) {
                out->op = ActionEntry::Op::SetActive;
                out->on = arg->get<bool>();
            } else {
                out->op = ActionEntry::Op::SetActiveFromValue;
            }
        } else if (member == "Destroy") {
            if (arg) return ctx.Fault(argPath, "Destroy takes no \"arg\""), nullptr;
            out->op = ActionEntry::Op::Destroy;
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
        out->call = act->second(arg, ctx, argPath);
        if (!out->call) return nullptr;
        out->op = ActionEntry::Op::Call;
        // Kept as a plain function pointer, so Run and the mismatch check need no registry lookup.
        out->isA = info->isA;
        out->typeName = typeName;
    }
    out->targetPath = target == entry.end() ? std::string{} : target->get<std::string>();
    // Without a "target" key there is no such place in the JSON to point at, so a target fault is
    // reported at the entry itself.
    out->targetJsonPath = target == entry.end() ? path : JsonChild(path, "target");
    return out;
}

}  // namespace rh
