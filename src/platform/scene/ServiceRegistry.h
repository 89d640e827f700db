#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/scene/ObjectRef.h"

namespace rh {

namespace detail {
/// A small index per service type, handed out on first use: a type's identity, not game state,
/// the same in every translation unit and for every registry, so a service is keyed without
/// run-time type information and found by indexing.
std::size_t NextServiceSlot();
template <class T> std::size_t ServiceSlot() {
    static const std::size_t slot = NextServiceSlot();
    return slot;
}
}  // namespace detail

/// The services of one game, owned by its engine: the flow, the empire, the popups, the HUD,
/// the stores, the configuration. A component reaches its game's services through its own
/// engine (Component::Service<T>()), never through a process-wide instance, so two games run
/// side by side in one process.
///
/// A service is provided under an interface type T (usually a host interface declared by the
/// folder that needs it) and found by that same type. Providers withdraw themselves when they
/// go away; Withdraw leaves a newer provider of the same type in place.
class ServiceRegistry {
public:
    /// Makes service the provider of T (replacing any other); nullptr withdraws it.
    template <class T> void Provide(T* service) { Set(detail::ServiceSlot<T>(), service, ObjectRef{}); }
    /// The same, for a provider that lives on a scene object: it counts as withdrawn once that
    /// object is destroyed, even when the provider never had the chance to withdraw itself.
    template <class T> void Provide(T* service, ObjectRef guard) {
        Set(detail::ServiceSlot<T>(), service, std::move(guard));
    }
    /// Withdraws T only when service is its current provider.
    template <class T> void Withdraw(const T* service) {
        if (Find<T>() == service) Set(detail::ServiceSlot<T>(), nullptr, ObjectRef{});
    }
    /// The provider of T; when there is none, a T made and owned by the registry (so by its
    /// engine) becomes the provider. For plain per-game objects that several components share
    /// and none owns (a relay of events).
    template <class T> T& Owned() {
        if (T* known = Find<T>()) return *known;
        auto made = std::make_shared<T>();
        owned_.push_back(made);
        Provide<T>(made.get());
        return *made;
    }
    /// The provider of T, or nullptr.
    template <class T> T* Find() const { return static_cast<T*>(Get(detail::ServiceSlot<T>())); }

    std::size_t Count() const;

private:
    void Set(std::size_t slot, void* service, ObjectRef guard);
    void* Get(std::size_t slot) const {
        if (slot >= entries_.size()) return nullptr;
        const Entry& e = entries_[slot];
        return e.guarded && e.guard.Expired() ? nullptr : e.service;
    }

    struct Entry {
        void* service = nullptr;
        /// The provider lives on the guard's object: withdrawn once that is destroyed.
        bool guarded = false;
        ObjectRef guard;
    };
    // Looked up very often: by the type's slot (a few dozen service types in all).
    std::vector<Entry> entries_;
    std::size_t count_ = 0;
    std::vector<std::shared_ptr<void>> owned_;
};

}  // namespace rh
