#pragma once

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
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

/// How one named field of a content type is loaded. A member field is its kind's plain decoder
/// (FieldCodec) applied to the member, found through a small accessor shared by every member of
/// the same type on the same class; properties and fields in a form of their own keep a
/// function of their own.
template <class Base> class FieldLoader {
public:
    using Custom = std::function<void(Base&, const nlohmann::json&, const LoadContext&, const std::string&)>;
    using Access = void* (*)(Base&, const MemberBytes&);

    FieldLoader(Access access, const MemberBytes& member, const FieldKind& kind)
        : access_(access), member_(member), kind_(&kind) {}
    explicit FieldLoader(Custom custom) : custom_(std::move(custom)) {}

    void operator()(Base& b, const nlohmann::json& j, const LoadContext& ctx, const std::string& path) const {
        if (custom_) return custom_(b, j, ctx, path);
        kind_->decode(j, access_(b, member_), *kind_, ctx, path);
    }

private:
    Access access_ = nullptr;
    MemberBytes member_;
    const FieldKind* kind_ = nullptr;
    Custom custom_;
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
}  // namespace field_detail

/// What the registry knows about one content type (a component or an asset kind): how to
/// make one, how to load each named field, and which named actions content may bind to.
template <class Base> struct TypeInfo {
    using FieldLoader = rh::FieldLoader<Base>;
    using Call = std::function<void(Base&, const ActionArgs&)>;
    /// Prepares a call from the entry's optional "arg" (nullptr when absent); nothing on a fault.
    using ActionMaker = std::function<std::optional<Call>(const nlohmann::json* arg, const LoadContext&,
                                                          const std::string& argPath)>;

    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Base>()> factory;
    /// The object is this type or derived from it.
    std::function<bool(const Base&)> isA;
    std::map<std::string, FieldLoader, std::less<>> fields;
    std::map<std::string, ActionMaker, std::less<>> actions;
};

namespace action_detail {

/// Prepares the call of a one-parameter action. A scene object parameter receives the
/// sender; ActionArgs receives the caller's arguments; any other parameter takes the
/// entry's "arg", or, for bool and numbers written without one, the caller's first value.
template <class T, class Base, class P, class F>
std::optional<typename TypeInfo<Base>::Call> MakeCall1(F invoke, const nlohmann::json* arg, const LoadContext& ctx,
                                                       const std::string& argPath) {
    using V = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<V, ActionArgs>) {
        if (arg) return ctx.Fault(argPath, "this action takes the caller's arguments, not an \"arg\""), std::nullopt;
        return [invoke](Base& b, const ActionArgs& a) { invoke(static_cast<T&>(b), a); };
    } else if constexpr (std::is_same_v<V, SceneObject*>) {
        if (arg) return ctx.Fault(argPath, "this action takes the sender, not an \"arg\""), std::nullopt;
        return [invoke](Base& b, const ActionArgs& a) { invoke(static_cast<T&>(b), a.sender); };
    } else {
        if (!arg) {
            if constexpr (std::is_arithmetic_v<V>) {
                return [invoke](Base& b, const ActionArgs& a) {
                    if (a.values.empty()) {
                        Log::Warning("action skipped: it needs a value and its caller passed none");
                        return;
                    }
                    invoke(static_cast<T&>(b), static_cast<V>(a.values.front()));
                };
            } else {
                return ctx.Fault(argPath, "this action needs an \"arg\""), std::nullopt;
            }
        }
        const std::size_t before = ctx.faults ? ctx.faults->size() : 0;
        LoadContext argCtx = ctx;
        argCtx.pending = nullptr;  // an argument is a value or a name, never a path
        auto value = std::make_shared<V>();
        DecodeField(*arg, *value, argCtx, argPath);
        if (ctx.faults && ctx.faults->size() != before) return std::nullopt;
        return [invoke, value](Base& b, const ActionArgs&) { invoke(static_cast<T&>(b), *value); };
    }
}

}  // namespace action_detail

/// Registration of one type's fields and actions, chained:
///   registry.Register<Blinker>("Blinker").Field("Period", &Blinker::Period).Action("Show", &Blinker::Show);
template <class T, class Base> class TypeBinder {
public:
    explicit TypeBinder(TypeInfo<Base>& info) : info_(&info) {}

    template <class M, class C> TypeBinder& Field(const std::string& name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the registered type or a base");
        static_assert(!std::is_function_v<M>, "use Action for member functions");
        static_assert(sizeof(member) <= sizeof(MemberBytes::bytes));
        MemberBytes bytes;
        std::memcpy(bytes.bytes, &member, sizeof member);
        if (!info_->fields
                 .emplace(name, FieldLoader<Base>(&field_detail::AccessMember<T, C, M, Base>, bytes, FieldKindOf<M>()))
                 .second)
            throw std::logic_error("field '" + name + "' registered twice on " + info_->name);
        return *this;
    }

    template <class R, class C, class... P> TypeBinder& Action(const std::string& name, R (C::*fn)(P...)) {
        return AddAction<C, P...>(name, [fn](T& t, auto&&... a) { (t.*fn)(std::forward<decltype(a)>(a)...); });
    }
    template <class R, class C, class... P> TypeBinder& Action(const std::string& name, R (C::*fn)(P...) const) {
        return AddAction<C, P...>(name, [fn](T& t, auto&&... a) { (t.*fn)(std::forward<decltype(a)>(a)...); });
    }

    /// An action written as a function of the object, for operations whose members do not fit
    /// the one-parameter form (defaulted extra parameters, plain fields):
    ///   .Action<bool>("SetIsOn", [](Toggle& t, bool on) { t.SetIsOn(on); })
    template <class... P, class F>
        requires std::is_invocable_v<F, T&, P...>
    TypeBinder& Action(const std::string& name, F fn) {
        return AddAction<T, P...>(name, [fn](T& t, auto&&... a) { fn(t, std::forward<decltype(a)>(a)...); });
    }

    /// A field stored through a setter rather than a member (the setter keeps an invariant:
    /// a label's parsed text, a toggle's group membership). Values are decoded into a fresh
    /// `V` and handed over only when they decode without a fault. A pointer to a component is
    /// a path inside the copy and is handed over when the copy's paths resolve, after every
    /// plain field has been set.
    template <class V, class C> TypeBinder& Property(const std::string& name, void (C::*set)(V)) {
        static_assert(std::is_base_of_v<C, T>, "the setter must belong to the registered type or a base");
        return Property<std::remove_cvref_t<V>>(name, [set](T& t, std::remove_cvref_t<V> v) { (t.*set)(std::move(v)); });
    }
    template <class V, class F>
        requires std::is_invocable_v<F, T&, V>
    TypeBinder& Property(const std::string& name, F set) {
        using P = std::remove_cvref_t<V>;
        static_assert(!std::is_same_v<P, ObjectRef> && !std::is_same_v<P, ActionList> &&
                          !std::is_same_v<P, SceneObject*>,
                      "object links and action lists are members, not properties");
        typename FieldLoader<Base>::Custom loader;
        if constexpr (std::is_pointer_v<P> && std::is_base_of_v<Component, std::remove_pointer_t<P>>) {
            using Pointee = std::remove_pointer_t<P>;
            loader = [set](Base& b, const nlohmann::json& j, const LoadContext& ctx, const std::string& path) {
                T& t = static_cast<T&>(b);
                std::string text;
                bool isNull = false;
                if (!field_detail::PropertyPath(j, ctx, path, text, isNull)) {
                    if (isNull) set(t, nullptr);
                    return;
                }
                auto* faults = ctx.faults;
                auto file = ctx.file;
                ctx.Defer(path, text, [&t, set, faults, file, path, text](SceneObject& target) {
                    if (auto* c = target.GetComponent<Pointee>())
                        set(t, c);
                    else if (faults)
                        faults->push_back({file, path, "'" + text + "' has no component of the kind this field takes"});
                });
            };
        } else {
            loader = [set](Base& b, const nlohmann::json& j, const LoadContext& ctx, const std::string& path) {
                ContentFaults found;
                LoadContext local = ctx;
                local.faults = &found;
                P value{};
                DecodeField(j, value, local, path);
                if (ctx.faults) ctx.faults->insert(ctx.faults->end(), found.begin(), found.end());
                if (found.empty()) set(static_cast<T&>(b), std::move(value));
            };
        }
        if (!info_->fields.emplace(name, FieldLoader<Base>(std::move(loader))).second)
            throw std::logic_error("field '" + name + "' registered twice on " + info_->name);
        return *this;
    }

    /// A field read by its own loader, for content written in a form of its own (rows of
    /// characters, a compact list) whose faults need the JSON path:
    ///   .Loader("Rows", [](Scheme& s, const nlohmann::json& j, const LoadContext& ctx,
    ///                      const std::string& path) { ... ctx.Fault(path, "..."); })
    template <class F>
        requires std::is_invocable_v<F, T&, const nlohmann::json&, const LoadContext&, const std::string&>
    TypeBinder& Loader(const std::string& name, F load) {
        if (!info_->fields
                 .emplace(name, FieldLoader<Base>([load](Base& b, const nlohmann::json& j, const LoadContext& ctx,
                                                         const std::string& path) {
                     load(static_cast<T&>(b), j, ctx, path);
                 }))
                 .second)
            throw std::logic_error("field '" + name + "' registered twice on " + info_->name);
        return *this;
    }

private:
    template <class C, class... P, class F> TypeBinder& AddAction(const std::string& name, F invoke) {
        static_assert(std::is_base_of_v<C, T>, "the action must belong to the registered type or a base");
        static_assert(sizeof...(P) <= 1, "actions take no parameter or one");
        typename TypeInfo<Base>::ActionMaker maker;
        if constexpr (sizeof...(P) == 0) {
            maker = [invoke](const nlohmann::json* arg, const LoadContext& ctx,
                             const std::string& argPath) -> std::optional<typename TypeInfo<Base>::Call> {
                if (arg) return ctx.Fault(argPath, "this action takes no \"arg\""), std::nullopt;
                return [invoke](Base& b, const ActionArgs&) { invoke(static_cast<T&>(b)); };
            };
        } else {
            maker = [invoke](const nlohmann::json* arg, const LoadContext& ctx, const std::string& argPath) {
                return action_detail::MakeCall1<T, Base, P...>(invoke, arg, ctx, argPath);
            };
        }
        if (!info_->actions.emplace(name, std::move(maker)).second)
            throw std::logic_error("action '" + name + "' registered twice on " + info_->name);
        return *this;
    }

    TypeInfo<Base>* info_;
};

}  // namespace rh
