#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include <nlohmann/json_fwd.hpp>

#include "platform/content/FieldCodec.h"
#include "platform/content/LoadContext.h"
#include "platform/log/Log.h"
#include "platform/scene/ActionList.h"

namespace rh {

/// The bytes of a pointer to a data member, kept without its type.
struct MemberBytes {
    alignas(std::max_align_t) unsigned char bytes[2 * sizeof(void*)] = {};
};

/// What a registered setter, loader or action calls, kept without its type: a member pointer
/// or a function object that copies as plain bytes (a lambda capturing member pointers and
/// numbers) is kept in `bytes`; any other function object lives in `object`. Each use reads
/// it back through a small function made for its one type (`CalleeInvoke`), so registering
/// an action or a loader costs one plain function, not a std::function per entry.
struct CalleeBytes {
    alignas(std::max_align_t) unsigned char bytes[6 * sizeof(void*)] = {};
    std::shared_ptr<const void> object;
};

namespace callee_detail {
template <class F>
inline constexpr bool kInBytes = std::is_trivially_copyable_v<F> && sizeof(F) <= sizeof(CalleeBytes::bytes);
}  // namespace callee_detail

/// Calls the callee of type F kept in `held` with `args` (std::invoke: a member pointer takes
/// the object first).
template <class F, class... A> decltype(auto) CalleeInvoke(const CalleeBytes& held, A&&... args) {
    if constexpr (callee_detail::kInBytes<F>) {
        std::array<unsigned char, sizeof(F)> raw;
        std::memcpy(raw.data(), held.bytes, sizeof(F));
        // The compilers' builtin behind std::bit_cast, which the browser build's library lacks.
        const F f = __builtin_bit_cast(F, raw);
        return std::invoke(f, std::forward<A>(args)...);
    } else {
        return std::invoke(*static_cast<const F*>(held.object.get()), std::forward<A>(args)...);
    }
}

/// How one named field of a content type is loaded. A member field is its kind's plain decoder
/// (FieldCodec) applied to the member, found through a small accessor shared by every member of
/// the same type on the same class; properties and fields in a form of their own go through
/// one plain function per setter or loader type, given the callee it keeps.
template <class Base> class FieldLoader {
public:
    using Access = void* (*)(Base&, const MemberBytes&);
    using Thunk = void (*)(Base&, const nlohmann::json&, const LoadContext&, const std::string&, const CalleeBytes&);
    /// A property's setter given a value already decoded (a `kind` value at `value`).
    using Apply = void (*)(Base&, const void* value, const CalleeBytes&);

    FieldLoader(Access access, const MemberBytes& member, const FieldKind& kind)
        : access_(access), member_(member), kind_(&kind) {}
    FieldLoader(Thunk thunk, CalleeBytes callee) : thunk_(thunk), callee_(std::move(callee)) {}
    /// A property whose values the setter may be handed already decoded.
    FieldLoader(Thunk thunk, CalleeBytes callee, Apply apply, const FieldKind& kind)
        : kind_(&kind), thunk_(thunk), callee_(std::move(callee)), apply_(apply) {}

    void operator()(Base& b, const nlohmann::json& j, const LoadContext& ctx, const std::string& path) const {
        if (thunk_) return thunk_(b, j, ctx, path, callee_);
        kind_->decode(j, access_(b, member_), *kind_, ctx, path);
    }

    /// The kind of a plain member field (FieldKind::plainSize set), else nullptr: only such a
    /// field may be decoded ahead and its bytes copied into the member (Member).
    const FieldKind* PlainKind() const { return !thunk_ && kind_ && kind_->plainSize ? kind_ : nullptr; }
    /// The kind of a member field (plain or not), else nullptr (a property or a loader).
    const FieldKind* MemberKind() const { return thunk_ ? nullptr : kind_; }
    /// The member's storage in b, for a member field.
    void* Member(Base& b) const { return access_(b, member_); }
    /// The kind of a property's value when it is plain (FieldKind::plainSize set) and its
    /// setter may be handed it decoded ahead (SetDecoded), else nullptr.
    const FieldKind* PlainPropertyKind() const { return apply_ && kind_->plainSize ? kind_ : nullptr; }
    /// Hands a value decoded without a fault to the property's setter, as loading it would.
    void SetDecoded(Base& b, const void* value) const { apply_(b, value, callee_); }

private:
    Access access_ = nullptr;
    MemberBytes member_;
    const FieldKind* kind_ = nullptr;
    Thunk thunk_ = nullptr;
    CalleeBytes callee_;
    Apply apply_ = nullptr;
};

/// A named action bound to content: the action's plain caller, its callee and, when content
/// gave an "arg", the value decoded from it.
template <class Base> class ActionCall {
public:
    using Thunk = void (*)(Base&, const ActionArgs&, const CalleeBytes&, const void* value);

    ActionCall(Thunk thunk, CalleeBytes callee, std::shared_ptr<const void> value = nullptr)
        : thunk_(thunk), callee_(std::move(callee)), value_(std::move(value)) {}

    void operator()(Base& b, const ActionArgs& args) const { thunk_(b, args, callee_, value_.get()); }

private:
    Thunk thunk_;
    CalleeBytes callee_;
    std::shared_ptr<const void> value_;
};

/// Prepares a call of one named action from the entry's optional "arg" (nullptr when absent);
/// nothing on a fault.
template <class Base> class ActionMaker {
public:
    /// Chooses the caller for the entry and decodes its value (left empty when there is none);
    /// false on a fault.
    using Make = bool (*)(const nlohmann::json* arg, const LoadContext&, const std::string& argPath,
                          typename ActionCall<Base>::Thunk& thunk, std::shared_ptr<const void>& value);

    ActionMaker(Make make, CalleeBytes callee) : make_(make), callee_(std::move(callee)) {}

    /// Defined in TypeInfo.cpp, for components and assets.
    std::optional<ActionCall<Base>> operator()(const nlohmann::json* arg, const LoadContext& ctx,
                                               const std::string& argPath) const;

private:
    Make make_;
    CalleeBytes callee_;
};

namespace field_detail {
template <class T, class C, class M, class Base> void* AccessMember(Base& b, const MemberBytes& bytes) {
    M C::*member = nullptr;
    std::memcpy(&member, bytes.bytes, sizeof member);
    return &(static_cast<T&>(b).*member);
}

/// Reads an object path for a property; false when there is none (null or a fault), with
/// `isNull` telling which.
bool PropertyPath(const nlohmann::json& j, const LoadContext& ctx, const std::string& path, std::string& text,
                  bool& isNull);
/// Decodes one value of `kind` into `out` with faults of its own: they are added to the
/// context's, and the answer is whether there were none.
bool DecodeClean(const FieldKind& kind, const nlohmann::json& j, void* out, const LoadContext& ctx,
                 const std::string& path);
/// Queues the link of a property to a component at `text`; `bind` sets it and answers false
/// when the target has no component of the property's kind (a fault).
void DeferComponentLink(const LoadContext& ctx, const std::string& path, const std::string& text,
                        std::function<bool(SceneObject& target)> bind);

template <class T, class Base, class F>
void LoaderThunk(Base& b, const nlohmann::json& j, const LoadContext& ctx, const std::string& path,
                 const CalleeBytes& callee) {
    CalleeInvoke<F>(callee, static_cast<T&>(b), j, ctx, path);
}

template <class T, class Base, class P, class F>
void PropertyThunk(Base& b, const nlohmann::json& j, const LoadContext& ctx, const std::string& path,
                   const CalleeBytes& callee) {
    P value{};
    if (DecodeClean(FieldKindOf<P>(), j, &value, ctx, path)) CalleeInvoke<F>(callee, static_cast<T&>(b), std::move(value));
}

template <class T, class Base, class P, class F>
void PropertyApplyThunk(Base& b, const void* value, const CalleeBytes& callee) {
    P copy = *static_cast<const P*>(value);
    CalleeInvoke<F>(callee, static_cast<T&>(b), std::move(copy));
}

template <class T, class Base, class P, class F>
void PropertyLinkThunk(Base& b, const nlohmann::json& j, const LoadContext& ctx, const std::string& path,
                       const CalleeBytes& callee) {
    using Pointee = std::remove_pointer_t<P>;
    T& t = static_cast<T&>(b);
    std::string text;
    bool isNull = false;
    if (!PropertyPath(j, ctx, path, text, isNull)) {
        if (isNull) CalleeInvoke<F>(callee, t, static_cast<P>(nullptr));
        return;
    }
    DeferComponentLink(ctx, path, text, [&t, callee](SceneObject& target) {
        auto* c = target.GetComponent<Pointee>();
        if (c) CalleeInvoke<F>(callee, t, c);
        return c != nullptr;
    });
}
}  // namespace field_detail

/// What the registry knows about one content type (a component or an asset kind): how to
/// make one, how to load each named field, and which named actions content may bind to.
template <class Base> struct TypeInfo {
    using FieldLoader = rh::FieldLoader<Base>;
    using Call = ActionCall<Base>;
    using ActionMaker = rh::ActionMaker<Base>;

    std::string name;
    std::type_index type = typeid(void);
    std::unique_ptr<Base> (*factory)() = nullptr;
    /// The object is this type or derived from it.
    bool (*isA)(const Base&) = nullptr;
    std::map<std::string, FieldLoader, std::less<>> fields;
    std::map<std::string, ActionMaker, std::less<>> actions;

    /// Adds a field or an action; a name registered twice on one type is a programming error
    /// (std::logic_error). Defined once, in TypeInfo.cpp, for components and assets: a member
    /// field by its accessor and kind; a loader, a setter or an action by its plain function
    /// and its callee, given as bytes (`size` of them) or as an object of its own.
    void AddField(std::string_view fieldName, typename FieldLoader::Access access, const MemberBytes& member,
                  const FieldKind& kind);
    void AddField(std::string_view fieldName, typename FieldLoader::Thunk thunk, const void* bytes, std::size_t size);
    void AddField(std::string_view fieldName, typename FieldLoader::Thunk thunk, std::shared_ptr<const void> object);
    /// A property whose plain values may be decoded ahead: its loader and its setter of a
    /// decoded value, with the callee both use.
    void AddProperty(std::string_view fieldName, typename FieldLoader::Thunk thunk, typename FieldLoader::Apply apply,
                     const FieldKind& kind, const void* bytes, std::size_t size);
    void AddProperty(std::string_view fieldName, typename FieldLoader::Thunk thunk, typename FieldLoader::Apply apply,
                     const FieldKind& kind, std::shared_ptr<const void> object);
    void AddAction(std::string_view actionName, typename ActionMaker::Make make, const void* bytes, std::size_t size);
    void AddAction(std::string_view actionName, typename ActionMaker::Make make, std::shared_ptr<const void> object);
};

namespace action_detail {

// The faults of action arguments, out of line so that each action's code stays small.
void FaultUnexpectedArg(const LoadContext& ctx, const std::string& argPath);
void FaultCallerArgs(const LoadContext& ctx, const std::string& argPath);
void FaultSenderArg(const LoadContext& ctx, const std::string& argPath);
void FaultMissingArg(const LoadContext& ctx, const std::string& argPath);
/// The caller's first value, or false (with a warning) when it passed none.
bool FirstValue(const ActionArgs& args, float& value);
/// Decodes an action's "arg" into `out` (never a path); false on a fault.
bool DecodeArg(const FieldKind& kind, const nlohmann::json& arg, void* out, const LoadContext& ctx,
               const std::string& argPath);

template <class T, class Base, class F>
void CallPlain(Base& b, const ActionArgs&, const CalleeBytes& callee, const void*) {
    CalleeInvoke<F>(callee, static_cast<T&>(b));
}
template <class T, class Base, class F>
void CallWithArgs(Base& b, const ActionArgs& args, const CalleeBytes& callee, const void*) {
    CalleeInvoke<F>(callee, static_cast<T&>(b), args);
}
template <class T, class Base, class F>
void CallWithSender(Base& b, const ActionArgs& args, const CalleeBytes& callee, const void*) {
    CalleeInvoke<F>(callee, static_cast<T&>(b), args.sender);
}
template <class T, class Base, class V, class F>
void CallWithFirstValue(Base& b, const ActionArgs& args, const CalleeBytes& callee, const void*) {
    float first = 0.0f;
    if (FirstValue(args, first)) CalleeInvoke<F>(callee, static_cast<T&>(b), static_cast<V>(first));
}
template <class T, class Base, class V, class F>
void CallWithValue(Base& b, const ActionArgs&, const CalleeBytes& callee, const void* value) {
    CalleeInvoke<F>(callee, static_cast<T&>(b), *static_cast<const V*>(value));
}

template <class T, class Base, class F>
bool MakeCall0(const nlohmann::json* arg, const LoadContext& ctx, const std::string& argPath,
               typename ActionCall<Base>::Thunk& thunk, std::shared_ptr<const void>&) {
    if (arg) return FaultUnexpectedArg(ctx, argPath), false;
    thunk = &CallPlain<T, Base, F>;
    return true;
}

/// Prepares the call of a one-parameter action. A scene object parameter receives the
/// sender; ActionArgs receives the caller's arguments; any other parameter takes the
/// entry's "arg", or, for bool and numbers written without one, the caller's first value.
template <class T, class Base, class P, class F>
bool MakeCall1(const nlohmann::json* arg, const LoadContext& ctx, const std::string& argPath,
               typename ActionCall<Base>::Thunk& thunk, std::shared_ptr<const void>& value) {
    using V = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<V, ActionArgs>) {
        if (arg) return FaultCallerArgs(ctx, argPath), false;
        thunk = &CallWithArgs<T, Base, F>;
    } else if constexpr (std::is_same_v<V, SceneObject*>) {
        if (arg) return FaultSenderArg(ctx, argPath), false;
        thunk = &CallWithSender<T, Base, F>;
    } else {
        if (!arg) {
            if constexpr (std::is_arithmetic_v<V>) {
                thunk = &CallWithFirstValue<T, Base, V, F>;
                return true;
            } else {
                return FaultMissingArg(ctx, argPath), false;
            }
        }
        auto decoded = std::make_shared<V>();
        if (!DecodeArg(FieldKindOf<V>(), *arg, decoded.get(), ctx, argPath)) return false;
        value = std::move(decoded);
        thunk = &CallWithValue<T, Base, V, F>;
    }
    return true;
}

}  // namespace action_detail

/// Registration of one type's fields and actions, chained:
///   registry.Register<Blinker>("Blinker").Field("Period", &Blinker::Period).Action("Show", &Blinker::Show);
template <class T, class Base> class TypeBinder {
public:
    explicit TypeBinder(TypeInfo<Base>& info) : info_(&info) {}

    template <class M, class C> TypeBinder& Field(std::string_view name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the registered type or a base");
        static_assert(!std::is_function_v<M>, "use Action for member functions");
        static_assert(sizeof(member) <= sizeof(MemberBytes::bytes));
        MemberBytes bytes;
        std::memcpy(bytes.bytes, &member, sizeof member);
        info_->AddField(name, &field_detail::AccessMember<T, C, M, Base>, bytes, FieldKindOf<M>());
        return *this;
    }

    template <class R, class C, class... P> TypeBinder& Action(std::string_view name, R (C::*fn)(P...)) {
        static_assert(std::is_base_of_v<C, T>, "the action must belong to the registered type or a base");
        return AddAction<P...>(name, fn);
    }
    template <class R, class C, class... P> TypeBinder& Action(std::string_view name, R (C::*fn)(P...) const) {
        static_assert(std::is_base_of_v<C, T>, "the action must belong to the registered type or a base");
        return AddAction<P...>(name, fn);
    }

    /// An action written as a function of the object, for operations whose members do not fit
    /// the one-parameter form (defaulted extra parameters, plain fields):
    ///   .Action<bool>("SetIsOn", [](Toggle& t, bool on) { t.SetIsOn(on); })
    template <class... P, class F>
        requires std::is_invocable_v<F, T&, P...>
    TypeBinder& Action(std::string_view name, F fn) {
        return AddAction<P...>(name, std::move(fn));
    }

    /// A field stored through a setter rather than a member (the setter keeps an invariant:
    /// a label's parsed text, a toggle's group membership). Values are decoded into a fresh
    /// `V` and handed over only when they decode without a fault. A pointer to a component is
    /// a path inside the copy and is handed over when the copy's paths resolve, after every
    /// plain field has been set.
    template <class V, class C> TypeBinder& Property(std::string_view name, void (C::*set)(V)) {
        static_assert(std::is_base_of_v<C, T>, "the setter must belong to the registered type or a base");
        return AddProperty<std::remove_cvref_t<V>>(name, set);
    }
    template <class V, class F>
        requires std::is_invocable_v<F, T&, V>
    TypeBinder& Property(std::string_view name, F set) {
        return AddProperty<std::remove_cvref_t<V>>(name, std::move(set));
    }

    /// A field read by its own loader, for content written in a form of its own (rows of
    /// characters, a compact list) whose faults need the JSON path:
    ///   .Loader("Rows", [](Scheme& s, const nlohmann::json& j, const LoadContext& ctx,
    ///                      const std::string& path) { ... ctx.Fault(path, "..."); })
    template <class F>
        requires std::is_invocable_v<F, T&, const nlohmann::json&, const LoadContext&, const std::string&>
    TypeBinder& Loader(std::string_view name, F load) {
        return Hold(name, &field_detail::LoaderThunk<T, Base, F>, std::move(load));
    }

private:
    template <class P, class F> TypeBinder& AddProperty(std::string_view name, F set) {
        static_assert(!std::is_same_v<P, ObjectRef> && !std::is_same_v<P, ActionList> &&
                          !std::is_same_v<P, SceneObject*>,
                      "object links and action lists are members, not properties");
        typename FieldLoader<Base>::Thunk thunk = nullptr;
        if constexpr (std::is_pointer_v<P> && std::is_base_of_v<Component, std::remove_pointer_t<P>>) {
            thunk = &field_detail::PropertyLinkThunk<T, Base, P, F>;
        } else if constexpr (std::is_trivially_copyable_v<P>) {
            // Plain values (FieldKind::plainSize) may be decoded once, by a template's plan.
            const typename FieldLoader<Base>::Apply apply = &field_detail::PropertyApplyThunk<T, Base, P, F>;
            thunk = &field_detail::PropertyThunk<T, Base, P, F>;
            if constexpr (callee_detail::kInBytes<F>) {
                info_->AddProperty(name, thunk, apply, FieldKindOf<P>(), &set, sizeof set);
            } else {
                info_->AddProperty(name, thunk, apply, FieldKindOf<P>(), std::make_shared<const F>(std::move(set)));
            }
            return *this;
        } else {
            thunk = &field_detail::PropertyThunk<T, Base, P, F>;
        }
        return Hold(name, thunk, std::move(set));
    }

    template <class... P, class F> TypeBinder& AddAction(std::string_view name, F invoke) {
        static_assert(sizeof...(P) <= 1, "actions take no parameter or one");
        typename ActionMaker<Base>::Make make = nullptr;
        if constexpr (sizeof...(P) == 0) {
            make = &action_detail::MakeCall0<T, Base, F>;
        } else {
            make = &action_detail::MakeCall1<T, Base, P..., F>;
        }
        return Hold(name, make, std::move(invoke));
    }

    // Adds a loader or an action with its callee, as bytes when it copies as plain bytes.
    template <class Fn, class F> TypeBinder& Hold(std::string_view name, Fn fn, F callee) {
        if constexpr (callee_detail::kInBytes<F>) {
            Add(name, fn, &callee, sizeof callee);
        } else {
            Add(name, fn, std::make_shared<const F>(std::move(callee)));
        }
        return *this;
    }
    template <class... A> void Add(std::string_view name, typename FieldLoader<Base>::Thunk fn, A&&... callee) {
        info_->AddField(name, fn, std::forward<A>(callee)...);
    }
    template <class... A> void Add(std::string_view name, typename ActionMaker<Base>::Make fn, A&&... callee) {
        info_->AddAction(name, fn, std::forward<A>(callee)...);
    }

    TypeInfo<Base>* info_;
};

}  // namespace rh
