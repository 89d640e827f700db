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
/// One engine is current at a time (the last one made). The engine layer itself never uses
/// Engine::Current(): steps, live lists, services and templates reach their own engine. It
/// stays for game code that still finds its services through it, until that code reaches
/// them through its own engine too.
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

    static Engine& Current();
    static bool HasCurrent();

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
    std::vector<std::unique_ptr<SceneObject>>& ListOf(SceneObject* parent);

    Time time_;
    Random random_;
    ServiceRegistry services_;
    /// By LiveListSlot; declared before the roots so that it outlives their OnDisable.
    std::vector<std::unique_ptr<LiveListBase>> live_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<std::unique_ptr<SceneObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<SceneObject*> deadComponentOwners_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    Engine* previous_ = nullptr;
};

}  // namespace rh
