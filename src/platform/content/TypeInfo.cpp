/*
 * Keeps, for components and assets, the tables that map a name to the loader of a field or the
 * maker of an action, and holds the non-template helpers those loaders and makers use.
 * Registration wraps a callable as CalleeBytes, either as raw bytes or as a shared object, and
 * stores it under its name; a second use of the name throws. Later, an action's maker turns its
 * JSON argument into a ready ActionCall. The decoding helpers judge success by whether the
 * context's fault list grew, and links to components are put off until their target object can be
 * handed over.
 */
#include "platform/content/TypeInfo.h"

#include "platform/assets/Asset.h"
#include "platform/log/Log.h"
#include "platform/scene/Component.h"

namespace rh {

namespace {
// Doesn't return: emplace leaves the first entry in place, and the throw makes the repeated name a
// programming error rather than a content fault.
void Refuse(const char* what, std::string_view name, const std::string& type) {
    throw std::logic_error(std::string(what) + " '" + std::string(name) + "' registered twice on " + type);
}

// Copies the callable bytewise, so it must stay valid when copied that way, and size must fit in
// CalleeBytes::bytes.
CalleeBytes CalleeOf(const void* bytes, std::size_t size) {
    CalleeBytes callee;
    std::memcpy(callee.bytes, bytes, size);
    return callee;
}

// The callable stays on the heap, and the shared pointer keeps it alive as long as a copy of the
// callee exists.
CalleeBytes CalleeOf(std::shared_ptr<const void> object) {
    CalleeBytes callee;
    callee.object = std::move(object);
    return callee;
}
}  // namespace

// A plain member needs no callable: the loader gets the access function, the member's bytes and
// the kind that decodes it.
template <class Base>
void TypeInfo<Base>::AddField(std::string_view fieldName, typename FieldLoader::Access access,
                              const MemberBytes& member, const FieldKind& kind) {
    if (!fields.emplace(std::string(fieldName), FieldLoader(access, member, kind)).second)
        Refuse("field", fieldName, name);
}

template <class Base>
void TypeInfo<Base>::AddField(std::string_view fieldName, typename FieldLoader::Thunk thunk, const void* bytes,
                              std::size_t size) {
    if (!fields.emplace(std::string(fieldName), FieldLoader(thunk, CalleeOf(bytes, size))).second)
        Refuse("field", fieldName, name);
}

template <class Base>
void TypeInfo<Base>::AddField(std::string_view fieldName, typename FieldLoader::Thunk thunk,
                              std::shared_ptr<const void> object) {
    if (!fields.emplace(std::string(fieldName), FieldLoader(thunk, CalleeOf(std::move(object)))).second)
        Refuse("field", fieldName, name);
}

// Besides the thunk, a property hands over apply and its kind, so that a value can be decoded
// apart from being set. Properties share the fields table, so one can't take the name of a member
// field.
template <class Base>
void TypeInfo<Base>::AddProperty(std::string_view fieldName, typename FieldLoader::Thunk thunk,
                                 typename FieldLoader::Apply apply, const FieldKind& kind, const void* bytes,
                                 std::size_t size) {
    if (!fields.emplace(std::string(fieldName), FieldLoader(thunk, CalleeOf(bytes, size), apply, kind)).second)
        Refuse("field", fieldName, name);
}

template <class Base>
void TypeInfo<Base>::AddProperty(std::string_view fieldName, typename FieldLoader::Thunk thunk,
                                 typename FieldLoader::Apply apply, const FieldKind& kind,
                                 std::shared_ptr<const void> object) {
    if (!fields.emplace(std::string(fieldName), FieldLoader(thunk, CalleeOf(std::move(object)), apply, kind)).second)
        Refuse("field", fieldName, name);
}

// Actions have a table of their own, so an action may bear the same name as a field of the type.
template <class Base>
void TypeInfo<Base>::AddAction(std::string_view actionName, typename ActionMaker::Make make, const void* bytes,
                               std::size_t size) {
    if (!actions.emplace(std::string(actionName), ActionMaker(make, CalleeOf(bytes, size))).second)
        Refuse("action", actionName, name);
}

template <class Base>
void TypeInfo<Base>::AddAction(std::string_view actionName, typename ActionMaker::Make make,
                               std::shared_ptr<const void> object) {
    if (!actions.emplace(std::string(actionName), ActionMaker(make, CalleeOf(std::move(object)))).second)
        Refuse("action", actionName, name);
}

// make_ checks the argument and fills in thunk and value; when it returns false there is no call
// to bind. The decoded value is shared and const, so copies of the call needn't decode the JSON
// again.
template <class Base>
std::optional<ActionCall<Base>> ActionMaker<Base>::operator()(const nlohmann::json* arg, const LoadContext& ctx,
                                                              const std::string& argPath) const {
    typename ActionCall<Base>::Thunk thunk = nullptr;
    std::shared_ptr<const void> value;
    if (!make_(arg, ctx, argPath, thunk, value)) return std::nullopt;
    return ActionCall<Base>(thunk, callee_, std::move(value));
}

// The member templates are defined in this source file, so another base type needs its own
// instantiation here or its uses won't link.
template struct TypeInfo<Component>;
template struct TypeInfo<Asset>;
template class ActionMaker<Component>;
template class ActionMaker<Asset>;

namespace field_detail {

// True when the decoder added no fault: a list of 3 that is still 3 afterwards gives true, 4 gives
// false. On false, out is not restored.
bool DecodeClean(const FieldKind& kind, const nlohmann::json& j, void* out, const LoadContext& ctx,
                 const std::string& path) {
    // Decoders only add faults, so counting the context's tells; a context without a list
    // gets one of its own for the call.
    if (ctx.faults) {
        const std::size_t before = ctx.faults->size();
        kind.decode(j, out, kind, ctx, path);
        return ctx.faults->size() == before;
    }
    // These faults end with the call; the caller learns only that there were some. The context is
    // copied because ctx is const and must keep its null list.
    ContentFaults found;
    LoadContext local = ctx;
    local.faults = &found;
    kind.decode(j, out, kind, local, path);
    return found.empty();
}

// Hands ctx the path and a callback to run once the target is found. The callback answers with an
// empty string when bind succeeds, otherwise with the fault's text.
void DeferComponentLink(const LoadContext& ctx, const std::string& path, const std::string& text,
                        std::function<bool(SceneObject& target)> bind) {
    ctx.Defer(path, text, [bind = std::move(bind)](SceneObject& target, const PendingReference& ref) -> std::string {
        if (bind(target)) return {};
        return "'" + ref.targetPath + "' has no component of the kind this field takes";
    });
}

}  // namespace field_detail

namespace action_detail {

// Like the three functions below, this only records the fault at the argument's path; stopping the
// action from being made is left to the caller.
void FaultUnexpectedArg(const LoadContext& ctx, const std::string& argPath) {
    ctx.Fault(argPath, "this action takes no \"arg\"");
}

void FaultCallerArgs(const LoadContext& ctx, const std::string& argPath) {
    ctx.Fault(argPath, "this action takes the caller's arguments, not an \"arg\"");
}

void FaultSenderArg(const LoadContext& ctx, const std::string& argPath) {
    ctx.Fault(argPath, "this action takes the sender, not an \"arg\"");
}

void FaultMissingArg(const LoadContext& ctx, const std::string& argPath) {
    ctx.Fault(argPath, "this action needs an \"arg\"");
}

// Takes the first of the caller's values, so {0.5, 2} gives 0.5. With none it logs, returns false
// and leaves value untouched.
bool FirstValue(const ActionArgs& args, float& value) {
    if (args.values.empty()) {
        Log::Warning("action skipped: it needs a value and its caller passed none");
        return false;
    }
    value = args.values.front();
    return true;
}

bool DecodeArg(const FieldKind& kind, const nlohmann::json& arg, void* out, const LoadContext& ctx,
               const std::string& argPath) {
    const std::size_t before = ctx.faults ? ctx.faults->size() : 0;
    // The copy still points to the caller's fault list, so what the decoder adds shows in the size
    // compared below, while clearing pending leaves ctx itself as it was.
    LoadContext argCtx = ctx;
    argCtx.pending = nullptr;  // an argument is a value or a name, never a path
    kind.decode(arg, out, kind, argCtx, argPath);
    return !(ctx.faults && ctx.faults->size() != before);
}

}  // namespace action_detail

}  // namespace rh
