#include "platform/scene/Engine.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <iterator>
#include <stdexcept>

#include "platform/scene/Component.h"

namespace rh {

namespace {

#ifndef NDEBUG
/// Every component in the tree, live or not: the lists keep parked ones in the same order.
void CollectAll(const SceneObject& o, std::vector<const Component*>& out) {
    for (const auto& c : o.Components())
        if (c) out.push_back(c.get());
    for (std::size_t i = 0; i < o.ChildCount(); ++i) CollectAll(*o.Child(i), out);
}
#endif

/// In a tree-order key, a child's entry sorts after every component entry of its parent.
constexpr std::uint32_t kChildEntry = 0x80000000u;

}  // namespace

std::size_t detail::NextLiveListSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

std::size_t detail::NextQuerySlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

Engine::Engine() = default;

Engine::~Engine() {
    while (!roots_.empty()) Destroy(*roots_.back());
    FlushDestroyed();
}

void Engine::Tidy(CallList& list, std::size_t Component::*index) {
    if (list.TooManyParked()) {
        list.Compact(index, [index](Component* c) {
            if (c->live_) return false;
            c->*index = SIZE_MAX;
            return true;
        });
    } else if (list.holes) {
        list.Compact(index, [](Component*) { return false; });
    }
}

void Engine::SortCalls(CallList& list, std::size_t Component::*index) const {
    Tidy(list, index);
    std::vector<Component*>& items = list.items;
    const std::size_t sorted = list.sorted;
    if (sorted == items.size()) return;
    list.sorted = items.size();
    if (sorted == 0) {
        SortInTreeOrder(items);
        for (std::size_t i = 0; i < items.size(); ++i) items[i]->*index = i;
        return;
    }
    // Those that joined since the list was last sorted, sorted among themselves, then merged
    // into the sorted ones: by a search for each one's place when they are few, else by a
    // linear merge.
    const auto prefixEnd = items.begin() + static_cast<std::ptrdiff_t>(sorted);
    joinedScratch_.assign(prefixEnd, items.end());
    SortInTreeOrder(joinedScratch_);
    if (TreeLess(items[sorted - 1], joinedScratch_.front())) {
        // All after the sorted ones (a show below the last of them): in place.
        std::copy(joinedScratch_.begin(), joinedScratch_.end(), prefixEnd);
        for (std::size_t i = sorted; i < items.size(); ++i) items[i]->*index = i;
        return;
    }
    mergeScratch_.clear();
    mergeScratch_.reserve(items.size());
    if (joinedScratch_.size() * 16 < sorted) {
        auto from = items.begin();
        for (Component* c : joinedScratch_) {
            const auto at = std::upper_bound(from, prefixEnd, c, TreeLess);
            mergeScratch_.insert(mergeScratch_.end(), from, at);
            mergeScratch_.push_back(c);
            from = at;
        }
        mergeScratch_.insert(mergeScratch_.end(), from, prefixEnd);
    } else {
        std::merge(items.begin(), prefixEnd, joinedScratch_.begin(), joinedScratch_.end(),
                   std::back_inserter(mergeScratch_), TreeLess);
    }
    items.swap(mergeScratch_);
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->*index = i;
#ifndef NDEBUG
    AssertTreeOrder(items);
#endif
}

inline void Engine::JoinLive(Component& component) {
    const std::size_t slot = component.TypeSlot();
    if (slot >= liveByClass_.size()) liveByClass_.resize(slot + 1);
    liveByClass_[slot].Add(component, &Component::liveIndex_);
    component.joinSerial_ = ++joinSerial_;
    // A class without a Start of its own has nothing to wait for (started_ is read nowhere else).
    if (!component.started_ && component.ownStart_) toStart_.Add(component, &Component::startIndex_);
    if (component.ownUpdate_) toUpdate_.Add(component, &Component::updateIndex_);
    // No steps yet: leaving ended them all, and steps start only on a live component.
}

inline void Engine::LeaveLive(Component& component) {
    liveByClass_[component.TypeSlot()].Park(component, &Component::liveIndex_);
    if (InFrameSnapshot(component)) component.leftPass_ = passSerial_;
    toStart_.Remove(component, &Component::startIndex_);
    toUpdate_.Park(component, &Component::updateIndex_);
    withSteps_.Remove(component, &Component::stepsIndex_);
}

void Engine::Unlist(Component& component) {
    if (component.liveIndex_ != SIZE_MAX)
        liveByClass_[component.TypeSlot()].Unlist(component, &Component::liveIndex_);
    toUpdate_.Unlist(component, &Component::updateIndex_);
}

// Defined here, beside JoinLive and LeaveLive, so that a show or a hide makes one call per
// component instead of two.
void Component::SetLive(bool live) {
    if (live_ == live) return;
    live_ = live;
    Engine& engine = object_->GetEngine();
    if (live) {
        engine.JoinLive(*this);
        if (ownEnable_) OnEnable();
    } else {
        engine.LeaveLive(*this);
        // Leaving took it off the list of steps; only running steps are left to end.
        if (!steps_.empty()) StopAllSteps();
        if (ownDisable_) OnDisable();
    }
}

void Engine::StepsChanged(Component& component) {
    if (!component.live_ || component.steps_.empty()) {
        withSteps_.Remove(component, &Component::stepsIndex_);
        return;
    }
    if (component.stepsIndex_ != SIZE_MAX) return;
    withSteps_.Add(component, &Component::stepsIndex_);
    // Its first step, begun by a hook of another component's step during the steps pass: the
    // pass takes it in if it was live when the frame began and its place is still ahead.
    if (inStepsPass_ && component.stepsPass_ != passSerial_ && InFrameSnapshot(component))
        lateSteps_.push_back(&component);
}

void Engine::AppendTreeKey(const Component& c, std::vector<std::uint32_t>& out) {
    // The component's root's index among the roots, each object's index among its siblings
    // down to the component's own object, then its index among that object's components;
    // object entries are marked so that they sort after the object's own components (depth
    // first, an object's components before its children's). Keys compare as sequences.
    const std::size_t begin = out.size();
    const SceneObject& o = c.Object();
    const auto& list = o.components_;
    std::size_t at = 0;
    while (at < list.size() && list[at].get() != &c) ++at;
    out.push_back(static_cast<std::uint32_t>(at));
    for (const SceneObject* up = &o; up; up = up->parent_)
        out.push_back(kChildEntry | static_cast<std::uint32_t>(up->siblingIndex_));
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(begin), out.end());
}

bool Engine::TreeLess(const Component* a, const Component* b) {
    const SceneObject* x = a->object_;
    const SceneObject* y = b->object_;
    if (x == y) {
        // The same object: by their places in its list of components.
        for (const auto& c : x->components_) {
            if (c.get() == a) return a != b;
            if (c.get() == b) return false;
        }
        return false;
    }
    std::size_t depthX = 0, depthY = 0;
    for (const SceneObject* o = x->parent_; o; o = o->parent_) ++depthX;
    for (const SceneObject* o = y->parent_; o; o = o->parent_) ++depthY;
    for (; depthX > depthY; --depthX) x = x->parent_;
    for (; depthY > depthX; --depthY) y = y->parent_;
    // One object above the other: the upper one's components come before all below it.
    if (x == y) return x == a->object_;
    while (x->parent_ != y->parent_) {
        x = x->parent_;
        y = y->parent_;
    }
    return x->siblingIndex_ < y->siblingIndex_;
}

void Engine::SortInTreeOrder(std::vector<Component*>& components) const {
    if (components.size() >= 2) {
        keyPool_.clear();
        keySpans_.clear();
        for (const Component* c : components) {
            const auto begin = static_cast<std::uint32_t>(keyPool_.size());
            AppendTreeKey(*c, keyPool_);
            keySpans_.emplace_back(begin, static_cast<std::uint32_t>(keyPool_.size()));
        }
        keyOrder_.resize(components.size());
        for (std::size_t i = 0; i < keyOrder_.size(); ++i) keyOrder_[i] = static_cast<std::uint32_t>(i);
        const std::uint32_t* pool = keyPool_.data();
        std::sort(keyOrder_.begin(), keyOrder_.end(), [&](std::uint32_t a, std::uint32_t b) {
            const auto [a0, a1] = keySpans_[a];
            const auto [b0, b1] = keySpans_[b];
            return std::lexicographical_compare(pool + a0, pool + a1, pool + b0, pool + b1);
        });
        sortScratch_.assign(components.begin(), components.end());
        for (std::size_t i = 0; i < keyOrder_.size(); ++i) components[i] = sortScratch_[keyOrder_[i]];
    }
#ifndef NDEBUG
    AssertTreeOrder(components);
#endif
}

#ifndef NDEBUG
void Engine::AssertTreeOrder(const std::vector<Component*>& components) const {
    std::vector<const Component*> walk;
    for (const auto& r : roots_) CollectAll(*r, walk);
    std::size_t at = 0;
    for (const Component* c : components) {
        if (!c) continue;
        while (at < walk.size() && walk[at] != c) ++at;
        assert(at < walk.size() && "listed components out of the tree's order");
        ++at;
    }
}
#endif

bool Engine::FrameOrderLess(const Component& a, const Component& b) const {
    if (rankedPass_ == passSerial_) return a.frameRank_ < b.frameRank_;
    return TreeLess(&a, &b);
}

void Engine::SortInFrameOrder(std::vector<Component*>& components) const {
    if (rankedPass_ != passSerial_) {
        SortInTreeOrder(components);
        return;
    }
    std::sort(components.begin(), components.end(),
              [](const Component* a, const Component* b) { return a->frameRank_ < b->frameRank_; });
}

void Engine::OrderChanging(const SceneObject& moved) {
    // Moving a subtree (out of its list of siblings and in again elsewhere) changes the order
    // of its components against the others, never the order of the others among themselves:
    // the lists stay sorted without the subtree's components, which wait with the joiners for
    // the next sort to find their places.
    struct Requeue {
        static void Run(Engine& e, const SceneObject& o) {
            for (const auto& c : o.components_) {
                if (!c) continue;
                // Live and parked components alike: both are in the lists' order.
                if (c->liveIndex_ != SIZE_MAX) e.liveByClass_[c->TypeSlot()].Requeue(*c, &Component::liveIndex_);
                e.toStart_.Requeue(*c, &Component::startIndex_);
                e.toUpdate_.Requeue(*c, &Component::updateIndex_);
                e.withSteps_.Requeue(*c, &Component::stepsIndex_);
            }
            for (const auto& child : o.children_) Run(e, *child);
        }
    };
    Requeue::Run(*this, moved);
    if (!inPasses_ || rankedPass_ == passSerial_) return;
    // Only components that were live when the frame began are in its order, and they sit on
    // objects made before it began: moving a subtree made since (a template copy going under
    // its parent) leaves their order as it was.
    struct Old {
        static bool Any(const SceneObject& o, std::uint64_t before) {
            if (o.createdSerial_ < before) return true;
            for (const auto& child : o.children_)
                if (Any(*child, before)) return true;
            return false;
        }
    };
    if (Old::Any(moved, frameStartObject_)) RankAll();
}

void Engine::RankAll() {
    // Every component, live or not, in the tree's order as it is before the first move of the
    // frame, which is the order the frame began with (objects made or freed since then do not
    // change the order of the others).
    struct Walk {
        static void Run(const SceneObject& o, std::uint64_t& next) {
            for (const auto& c : o.components_)
                if (c) c->frameRank_ = next++;
            for (const auto& child : o.children_) Run(*child, next);
        }
    };
    std::uint64_t next = 0;
    for (const auto& r : roots_) Walk::Run(*r, next);
    rankedPass_ = passSerial_;
}

void Engine::SetTimeScale(float scale) { time_.timeScale = std::max(0.0f, scale); }

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(*this, std::move(name)));
    SceneObject& ref = *owned;
    ref.createdSerial_ = objectSerial_++;
    ref.parent_ = parent;
    Append(parent, std::move(owned));
    ref.RefreshActive();
    return ref;
}

void Engine::Append(SceneObject* parent, std::unique_ptr<SceneObject> object) {
    if (parent) {
        parent->AppendChild(std::move(object));
        return;
    }
    object->siblingIndex_ = roots_.size();
    roots_.push_back(std::move(object));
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
        static void Run(Engine& e, SceneObject& o) {
            for (std::size_t i = 0; i < o.ChildCount(); ++i) Run(e, *o.Child(i));
            for (std::size_t i = 0; i < o.components_.size(); ++i) {
                Component* c = o.components_[i].get();
                if (!c || c->destroyed_) continue;
                c->SetLive(false);
                if (!c->steps_.empty()) c->StopAllSteps();  // not live: off the list of steps
                c->destroyed_ = true;
                e.Unlist(*c);
                if (c->awoken_) c->OnDestroy();
            }
        }
    };
    Walk::Run(*this, object);
    std::unique_ptr<SceneObject> owned = object.Detach();
    if (owned) graveyard_.push_back(std::move(owned));
}

void Engine::Destroy(Component& component) {
    if (component.destroyed_) return;
    component.SetLive(false);
    component.StopAllSteps();
    component.destroyed_ = true;
    Unlist(component);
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

    // The frame calls the components that were live when it began, in the tree's order as it
    // was then: each pass reads a copy of its list taken now (the calls below may change the
    // lists), and skips a component that is no longer live when its turn comes. A component
    // that becomes live during the passes waits for the next frame.
    ++passSerial_;
    frameStartJoin_ = joinSerial_;
    frameStartObject_ = objectSerial_;
    SortCalls(toStart_, &Component::startIndex_);
    SortCalls(toUpdate_, &Component::updateIndex_);
    std::vector<Component*> calls = std::move(frameCalls_);  // a nested Tick makes its own
    // Parked entries (not live now) are not in the frame's calls.
    calls.clear();
    for (Component* c : toStart_.items)
        if (c->live_) calls.push_back(c);
    const std::size_t updatesFrom = calls.size();
    for (Component* c : toUpdate_.items)
        if (c->live_) calls.push_back(c);
    struct PassGuard {
        Engine& e;
        std::vector<Component*>& calls;
        ~PassGuard() {
            e.inPasses_ = false;
            e.inStepsPass_ = false;
            e.lateSteps_.clear();
            calls.clear();
            e.frameCalls_ = std::move(calls);
        }
    } guard{*this, calls};
    inPasses_ = true;
    for (std::size_t i = 0; i < updatesFrom; ++i) {
        Component* c = calls[i];
        if (!c->IsActiveAndEnabled() || c->started_) continue;
        c->started_ = true;
        c->Start();
    }
    // Those started leave the list; those it still holds (live again after missing their turn,
    // or live since the frame began) keep their order and wait for the next frame.
    toStart_.Compact(&Component::startIndex_, [](Component* c) {
        if (!c->started_) return false;
        c->startIndex_ = SIZE_MAX;
        return true;
    });
    for (std::size_t i = updatesFrom; i < calls.size(); ++i)
        if (calls[i]->IsActiveAndEnabled()) calls[i]->Update();
    // The steps of those live when the frame began, including steps begun since (in Start or
    // Update, or by a step of one earlier in the order for one later in it).
    calls.clear();
    const bool moved = rankedPass_ == passSerial_;
    if (!moved) SortCalls(withSteps_, &Component::stepsIndex_);
    for (Component* c : withSteps_.items)
        if (c && InFrameSnapshot(*c)) calls.push_back(c);  // read unsettled after a move: skip emptied entries
    if (moved) SortInFrameOrder(calls);
    for (Component* c : calls) c->stepsPass_ = passSerial_;
    inStepsPass_ = true;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        Component* c = calls[i];
        if (!c->IsActiveAndEnabled() || c->steps_.empty()) continue;
        c->AdvanceSteps();
        if (lateSteps_.empty()) continue;
        for (Component* late : lateSteps_) {
            if (late->stepsPass_ == passSerial_) continue;
            late->stepsPass_ = passSerial_;
            if (!FrameOrderLess(*c, *late)) continue;  // its turn has passed
            const auto rest = calls.begin() + static_cast<std::ptrdiff_t>(i + 1);
            calls.insert(std::upper_bound(rest, calls.end(), late,
                                          [this](const Component* a, const Component* b) {
                                              return FrameOrderLess(*a, *b);
                                          }),
                         late);
        }
        lateSteps_.clear();
    }
    inStepsPass_ = false;
    inPasses_ = false;

    RunSystems(TickPhase::Timers);
    RunSystems(TickPhase::Tweens);
    RunSystems(TickPhase::Physics);
    RunSystems(TickPhase::Late);
    RunSystems(TickPhase::Draw);

    FlushDestroyed();
}

}  // namespace rh
