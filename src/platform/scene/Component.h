#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/scene/ServiceRegistry.h"
#include "platform/scene/Step.h"

namespace rh {

class SceneObject;
class Engine;

namespace detail {
/// The slot of a concrete component class: the same for every engine and thread.
std::size_t ComponentTypeSlot(const std::type_info& type);
}  // namespace detail

/// Behaviour attached to a scene object.
///
/// Life cycle, as the engine calls it:
///   Awake      once, the first time the object is active in the hierarchy;
///   OnEnable   each time the component becomes enabled and its object active in the hierarchy;
///   Start      once, before the first Update after it was first enabled;
///   Update     every frame while enabled and active;
///   OnDisable  each time it stops being enabled-and-active (also before OnDestroy);
///   OnDestroy  once, when it or its object is destroyed (only if it had awoken).
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    SceneObject& Object() const { return *object_; }
    Engine& GetEngine() const;
    /// The provider of T among this component's game's services (its engine's), or nullptr.
    template <class T> T* Service() const { return Services().template Find<T>(); }
    ServiceRegistry& Services() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy: the state in which it receives calls.
    bool IsActiveAndEnabled() const { return live_; }
    bool IsDestroyed() const { return destroyed_; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    /// Starts a step owned by this component and runs it to its first wait.
    /// Steps end when the component is disabled, its object hidden, or it is destroyed.
    /// Starting a step on a component that is not active and enabled does nothing.
    void StartStep(Step step);
    /// Ends every running step of this component.
    void StopAllSteps();
    /// Number of steps still running.
    std::size_t RunningSteps() const;

    /// A small index of this component's concrete class (the key of GetComponent's cast
    /// tables): set when it is made through Create (so by AddComponent<T> and the component
    /// registry's factories), else handed out on first use.
    std::size_t TypeSlot() const { return typeSlot_ != SIZE_MAX ? typeSlot_ : FirstTypeSlot(); }

    /// Makes a T with what the engine needs to know of its class: its type slot, and whether
    /// the class (or a base between it and Component) overrides Update, so that the frame
    /// calls Update only on the components that have one. Made otherwise (a bare make_unique
    /// handed to AddComponent), a component counts as having its own Update: only slower.
    template <class T, class... Args> static std::unique_ptr<T> Create(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        Component& base = *made;
        base.typeSlot_ = ClassSlot<T>();
        base.ownStart_ = OverridesStart<T>();
        base.ownUpdate_ = OverridesUpdate<T>();
        base.ownEnable_ = OverridesOnEnable<T>();
        base.ownDisable_ = OverridesOnDisable<T>();
        return made;
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Once, on every component of a template copy or a scene, when the whole tree is built
    /// (every field loaded, every link resolved) and before it moves under its parent, so
    /// before Awake: what content gave the objects is in place and nothing has moved them yet.
    virtual void OnBuilt() {}

private:
    friend class SceneObject;
    friend class Engine;
    friend class TemplateLibrary;

    struct RunningStep {
        Step step;
        bool running = false;
        bool cancelled = false;
    };

    void SetLive(bool live);
    void AdvanceSteps();
    std::size_t FirstTypeSlot() const;

    template <class T> static std::size_t ClassSlot() {
        static const std::size_t slot = detail::ComponentTypeSlot(typeid(T));
        return slot;
    }
    /// Whether T's Update is not Component's. Asked here, in a member of Component: naming the
    /// inherited protected Component::Update through T is allowed in Component's own members,
    /// while an override T (or a base of T) declares protected or private is not accessible
    /// here, so the requires-expression fails and the answer is "its own". Overloads that hide
    /// the name also answer "its own": a needless call, never a missed one.
    template <class T> static constexpr bool OverridesUpdate() {
        if constexpr (requires { &T::Update; })
            return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        else
            return true;
    }
    /// The same question for Start (a class without one never waits on the frame's list of
    /// those not started yet), OnEnable and OnDisable (a show or hide calls only the hooks
    /// that do something).
    template <class T> static constexpr bool OverridesStart() {
        if constexpr (requires { &T::Start; })
            return !std::is_same_v<decltype(&T::Start), void (Component::*)()>;
        else
            return true;
    }
    template <class T> static constexpr bool OverridesOnEnable() {
        if constexpr (requires { &T::OnEnable; })
            return !std::is_same_v<decltype(&T::OnEnable), void (Component::*)()>;
        else
            return true;
    }
    template <class T> static constexpr bool OverridesOnDisable() {
        if constexpr (requires { &T::OnDisable; })
            return !std::is_same_v<decltype(&T::OnDisable), void (Component::*)()>;
        else
            return true;
    }

    // What a show or a hide reads and writes comes first, in about the first cache line.
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroyed_ = false;
    /// Whether its class has a Start, an Update, an OnEnable, an OnDisable of its own (see
    /// Create); true when not known.
    bool ownStart_ = true;
    bool ownUpdate_ = true;
    bool ownEnable_ = true;
    bool ownDisable_ = true;
    mutable std::size_t typeSlot_ = SIZE_MAX;
    /// Where it sits in its engine's live list of its class, while live or parked there.
    std::size_t liveIndex_ = SIZE_MAX;
    /// Where it sits in its engine's lists of the frame's calls (SIZE_MAX: not in it): live
    /// and not started yet; live (or parked) with an Update of its own; live with steps.
    std::size_t startIndex_ = SIZE_MAX;
    std::size_t updateIndex_ = SIZE_MAX;
    std::size_t stepsIndex_ = SIZE_MAX;
    /// The engine's count of joins when it last became live: it was live when the frame took
    /// its list of calls if that count was reached by then (Engine::InFrameSnapshot).
    std::uint64_t joinSerial_ = 0;
    /// The frame (Engine's pass count) in which it stopped being live after the frame's list
    /// was taken while it was on it: a frame's list keeps it though it left and came back.
    std::uint64_t leftPass_ = 0;
    std::vector<std::unique_ptr<RunningStep>> steps_;
    int stepsDepth_ = 0;
    /// The frame whose steps pass has already reached or scheduled it.
    std::uint64_t stepsPass_ = 0;
    /// Its place in the tree's order at the start of the frame whose number is in
    /// Engine::rankedPass_ (set only when an object moved during the frame's calls).
    std::uint64_t frameRank_ = 0;
};

namespace detail {

// For one T: by concrete class slot, the offset from the Component to its T part. A concrete
// class places its bases at fixed offsets, so one dynamic_cast per class and T answers for every
// component of it, in every engine and thread. The table is a fixed array of atomics with
// static storage: constant-initialised and never destroyed, so an engine torn down at exit or at
// a thread's end (after thread-locals and function statics die) still finds it; threads that
// race to fill a slot store the same value. Encoding: 0 not asked yet, 1 no T part, otherwise
// the offset shifted left by two with 2 in the low bits. A class past the table's slots is
// answered by dynamic_cast each time.
inline constexpr std::size_t kCastSlots = 1024;
inline constexpr std::ptrdiff_t kCastUnknown = 0;
inline constexpr std::ptrdiff_t kCastNone = 1;

template <class T> struct CastTable {
    static inline std::atomic<std::ptrdiff_t> slots[kCastSlots]{};
};

template <class T> T* ComponentCast(Component* component) {
    if constexpr (std::is_same_v<T, Component>) {
        return component;
    } else {
        const std::size_t slot = component->TypeSlot();
        if (slot >= kCastSlots) return dynamic_cast<T*>(component);
        std::atomic<std::ptrdiff_t>& entry = CastTable<T>::slots[slot];
        std::ptrdiff_t code = entry.load(std::memory_order_relaxed);
        if (code == kCastUnknown) {
            T* cast = dynamic_cast<T*>(component);
            code = cast ? ((reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component)) * 4) | 2 : kCastNone;
            entry.store(code, std::memory_order_relaxed);
        }
        if (code == kCastNone) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + (code >> 2));
    }
}

/// Whether the components of the concrete class at slot are Ts, if ComponentCast was asked
/// about that class before: 1 they are, 0 they are not, -1 not known yet.
template <class T> int ClassIsKnownA(std::size_t slot) {
    if constexpr (std::is_same_v<T, Component>) {
        return 1;
    } else {
        if (slot >= kCastSlots) return -1;
        const std::ptrdiff_t code = CastTable<T>::slots[slot].load(std::memory_order_relaxed);
        if (code == kCastUnknown) return -1;
        return code == kCastNone ? 0 : 1;
    }
}

template <class T, class... Args> std::unique_ptr<T> CreateComponent(Args&&... args) {
    return Component::Create<T>(std::forward<Args>(args)...);
}

}  // namespace detail

}  // namespace rh

#include "platform/scene/SceneObject.h"

namespace rh {

template <class T> T* Component::GetComponent() const { return object_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const {
    return object_->GetComponentInParent<T>();
}

}  // namespace rh
