#include "platform/scene/Engine.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <stdexcept>

#include "platform/scene/Component.h"

namespace rh {

namespace {

void CollectLive(const SceneObject& o, std::vector<Component*>& out) {
    if (!o.ActiveInHierarchy()) return;
    for (const auto& c : o.Components())
        if (c->IsActiveAndEnabled()) out.push_back(c.get());
    for (std::size_t i = 0; i < o.ChildCount(); ++i) CollectLive(*o.Child(i), out);
}

}  // namespace

std::size_t detail::NextLiveListSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

Engine::Engine() = default;

Engine::~Engine() {
    while (!roots_.empty()) Destroy(*roots_.back());
    FlushDestroyed();
}

void Engine::JoinLive(Component& component) {
    const std::size_t slot = component.TypeSlot();
    if (slot >= liveByClass_.size()) liveByClass_.resize(slot + 1);
    std::vector<Component*>& list = liveByClass_[slot];
    component.liveIndex_ = list.size();
    list.push_back(&component);
    liveOrderStale_ = true;
}

void Engine::LeaveLive(Component& component) {
    std::vector<Component*>& list = liveByClass_[component.TypeSlot()];
    // Swapped with the last: the lists keep no order (LiveComponents sorts what it reads).
    Component* last = list.back();
    list[component.liveIndex_] = last;
    last->liveIndex_ = component.liveIndex_;
    list.pop_back();
    liveOrderStale_ = true;
}

void Engine::RefreshLiveOrder() const {
    if (!liveOrderStale_) return;
    liveInOrder_.clear();
    for (const auto& r : roots_) CollectLive(*r, liveInOrder_);
    for (std::size_t i = 0; i < liveInOrder_.size(); ++i) liveInOrder_[i]->liveOrder_ = i;
    liveOrderStale_ = false;
}

void Engine::SortInTreeOrder(std::vector<Component*>& components) const {
    if (components.size() < 2) return;
    // The walk numbers every live component (a live one is enabled under active objects, so
    // the walk reaches it): its number is its place in the tree's order.
    RefreshLiveOrder();
    std::sort(components.begin(), components.end(),
              [](const Component* a, const Component* b) { return a->liveOrder_ < b->liveOrder_; });
#ifndef NDEBUG
    for (const Component* c : components) assert(c->liveOrder_ < liveInOrder_.size() && liveInOrder_[c->liveOrder_] == c);
#endif
}

void Engine::SetTimeScale(float scale) { time_.timeScale = std::max(0.0f, scale); }

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(*this, std::move(name)));
    SceneObject& ref = *owned;
    ref.parent_ = parent;
    ListOf(parent).push_back(std::move(owned));
    liveOrderStale_ = true;
    ref.RefreshActive();
    return ref;
}

std::vector<std::unique_ptr<SceneObject>>& Engine::ListOf(SceneObject* parent) {
    return parent ? parent->children_ : roots_;
}

void Engine::Destroy(SceneObject& object) {
    if (object.destroyed_) return;
    object.MarkDestroyed();
    object.RefreshActive();  // OnDisable for everything that was live below it
    // OnDestroy, children first, for components that had awoken. A component still live here
    // is disabled first: when Destroy comes from a hook of a hide in progress (an OnDisable
    // that destroys its object), the hide has not reached it yet. Index loops: a hook may add
    // components.
    struct Walk {
        static void Run(SceneObject& o) {
            for (std::size_t i = 0; i < o.ChildCount(); ++i) Run(*o.Child(i));
            for (std::size_t i = 0; i < o.components_.size(); ++i) {
                Component* c = o.components_[i].get();
                if (!c || c->destroyed_) continue;
                c->SetLive(false);
                c->StopAllSteps();
                c->destroyed_ = true;
                if (c->awoken_) c->OnDestroy();
            }
        }
    };
    Walk::Run(object);
    std::unique_ptr<SceneObject> owned = object.Detach();
    if (owned) graveyard_.push_back(std::move(owned));
}

void Engine::Destroy(Component& component) {
    if (component.destroyed_) return;
    component.SetLive(false);
    component.StopAllSteps();
    component.destroyed_ = true;
    if (component.awoken_) component.OnDestroy();
    SceneObject* o = component.object_;
    if (!o || o->destroyed_) return;  // freed with its object
    auto& list = o->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    if (it == list.end()) return;
    // Keep the slot until the end of the frame so index loops over the list stay valid.
    deadComponentOwners_.push_back(o);
}

void Engine::FlushDestroyed() {
    for (SceneObject* o : deadComponentOwners_) {
        auto& list = o->components_;
        for (auto& c : list)
            if (c && c->destroyed_) componentGraveyard_.push_back(std::move(c));
        std::erase_if(list, [](const auto& p) { return !p; });
    }
    deadComponentOwners_.clear();
    // Freeing may destroy components whose destructors release more objects; loop until quiet.
    while (!graveyard_.empty() || !componentGraveyard_.empty()) {
        auto objects = std::move(graveyard_);
        auto components = std::move(componentGraveyard_);
        graveyard_.clear();
        componentGraveyard_.clear();
        components.clear();
        objects.clear();
    }
}

SceneObject* Engine::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& r : roots_) {
        if (r->Name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        if (auto* found = r->FindByPath(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Engine::AddSystem(std::unique_ptr<EngineSystem> system) {
    auto at = std::upper_bound(systems_.begin(), systems_.end(), system->Phase(),
                               [](TickPhase p, const auto& s) { return p < s->Phase(); });
    systems_.insert(at, std::move(system));
}

void Engine::RunSystems(TickPhase phase) {
    // Index loop: a system may add another.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i]->Phase() == phase) systems_[i]->Tick(*this);
}

void Engine::Tick(float dt) {
    if (dt < 0.0f) dt = 0.0f;
    ++time_.frameCount;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.time += time_.deltaTime;

    RunSystems(TickPhase::Input);

    // The live components in the tree's order, walked again only when that may have changed (a
    // component became live or stopped being, an object moved); a copy, since the calls below
    // may change it.
    RefreshLiveOrder();
    const std::vector<Component*> live = liveInOrder_;
    for (Component* c : live) {
        if (!c->IsActiveAndEnabled() || c->started_) continue;
        c->started_ = true;
        c->Start();
    }
    for (Component* c : live)
        if (c->IsActiveAndEnabled()) c->Update();
    for (Component* c : live)
        if (c->IsActiveAndEnabled() && !c->steps_.empty()) c->AdvanceSteps();

    RunSystems(TickPhase::Timers);
    RunSystems(TickPhase::Tweens);
    RunSystems(TickPhase::Physics);
    RunSystems(TickPhase::Late);
    RunSystems(TickPhase::Draw);

    FlushDestroyed();
}

}  // namespace rh
