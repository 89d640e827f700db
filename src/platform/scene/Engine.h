#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random/Random.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/LiveList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ServiceRegistry.h"
#include "platform/scene/Time.h"

namespace rh {

/// The frame loop and the owner of the scene tree.
///
/// An engine is one game: nothing in it is process-wide. Steps, live lists, services and
/// templates reach their own engine, and so does every component (GetEngine), so any number
/// of engines live side by side in one process.
///
/// Tick(dt): systems of the Input phase; Start of new components; Update of every active
/// component; the components' steps; Timers, Tweens, Physics, Late and Draw systems; then the
/// objects destroyed during the frame are freed.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Advances one frame of dt real seconds (scaled by the time scale for game time).
    void Tick(float dt);

    const Time& GetTime() const { return time_; }
    float TimeScale() const { return time_.timeScale; }
    void SetTimeScale(float scale);

    Random& Rng() { return random_; }

    /// This game's services (the engine is one game): see ServiceRegistry.
    ServiceRegistry& Services() { return services_; }
    const ServiceRegistry& Services() const { return services_; }

    /// The enabled components of type T in this engine (see LiveList): Canvas, Camera and
    /// Collider2D keep theirs here.
    template <class T> LiveList<T>& Live() {
        const std::size_t slot = detail::LiveListSlot<T>();
        if (slot >= live_.size()) live_.resize(slot + 1);
        std::unique_ptr<LiveListBase>& list = live_[slot];
        if (!list) list = std::make_unique<LiveList<T>>();
        return static_cast<LiveList<T>&>(*list);
    }

    // --- scene ----------------------------------------------------------------------------
    /// A new active object under parent (nullptr: a root).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Disables, calls OnDestroy on, and detaches the object and its subtree; the memory is
    /// freed at the end of the frame, so pointers held during the frame stay valid.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    /// Frees every destroyed object now (tests, shutdown).
    void FlushDestroyed();

    std::size_t RootCount() const { return roots_.size(); }
    SceneObject* Root(std::size_t index) const { return roots_.at(index).get(); }
    /// A root, or an object below a root, by path from the roots ("Canvas/Hud/Undo").
    SceneObject* Find(std::string_view path) const;

    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& r : roots_)
            if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    /// Every live component (enabled, its object active) that is a T, in the order
    /// FindObjectsOfType<T>() finds them (the tree's, depth first), read from the lists the
    /// engine keeps per component class instead of walking the tree.
    template <class T> std::vector<T*> LiveComponents() const {
        std::vector<Component*> found;
        for (const std::vector<Component*>& list : liveByClass_)
            // A class is a T or is not: its first member answers for all.
            if (!list.empty() && detail::ComponentCast<T>(list.front())) found.insert(found.end(), list.begin(), list.end());
        SortInTreeOrder(found);
        std::vector<T*> out;
        out.reserve(found.size());
        for (Component* c : found) out.push_back(detail::ComponentCast<T>(c));
        return out;
    }

    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& r : roots_) {
            auto found = r->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
        return out;
    }

    // --- systems --------------------------------------------------------------------------
    template <class T, class... Args> T& AddSystem(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        AddSystem(std::move(owned));
        return ref;
    }
    void AddSystem(std::unique_ptr<EngineSystem> system);
    template <class T> T* GetSystem() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

private:
    friend class SceneObject;
    friend class Component;

    void RunSystems(TickPhase phase);
    /// A component becomes live or stops being live (Component::SetLive).
    void JoinLive(Component& component);
    void LeaveLive(Component& component);
    /// Depth first from the roots, components in their object's order: by each one's place
    /// in the live list of the tree's order (walked again first if it is stale).
    void SortInTreeOrder(std::vector<Component*>& components) const;
    /// Makes liveInOrder_ current, numbering every live component by its place in it.
    void RefreshLiveOrder() const;
    std::vector<std::unique_ptr<SceneObject>>& ListOf(SceneObject* parent);

    Time time_;
    Random random_;
    ServiceRegistry services_;
    /// By LiveListSlot; declared before the roots so that it outlives their OnDisable.
    std::vector<std::unique_ptr<LiveListBase>> live_;
    /// The live components by concrete class slot (Component::TypeSlot), in no order.
    std::vector<std::vector<Component*>> liveByClass_;
    /// Every live component in the tree's order, as the frame's calls go through them; stale
    /// after any change of who is live or of the tree's order.
    /// Refreshed by whoever needs it first (the frame, or LiveComponents between frames).
    mutable std::vector<Component*> liveInOrder_;
    mutable bool liveOrderStale_ = true;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<std::unique_ptr<SceneObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<SceneObject*> deadComponentOwners_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
};

}  // namespace rh
