#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/random/Random.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/LiveList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ServiceRegistry.h"
#include "platform/scene/Time.h"

namespace rh {

namespace detail {
/// A small index per type that Engine::LiveComponents is asked for, handed out on first use:
/// a type's identity, not game state.
std::size_t NextQuerySlot();
template <class T> std::size_t QuerySlot() {
    static const std::size_t slot = NextQuerySlot();
    return slot;
}
}  // namespace detail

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
        std::vector<T*> out;
        CallList* only = nullptr;
        std::vector<Component*> found;
        std::size_t classes = 0;
        for (const std::size_t slot : ClassesOf<T>()) {
            CallList& list = liveByClass_[slot];
            if (list.items.size() == list.holes + list.parked) continue;  // none live
            if (++classes == 1) {
                only = &list;
                continue;
            }
            if (classes == 2) Gather(*only, found);
            Gather(list, found);
        }
        if (classes == 0) return out;
        if (classes == 1) {
            // One class: its list, kept in the tree's order until it changes, answers as it is.
            SortCalls(*only, &Component::liveIndex_);
            out.reserve(only->items.size() - only->parked);
            for (Component* c : only->items)
                if (c->live_) out.push_back(detail::ComponentCast<T>(c));
            return out;
        }
        SortInTreeOrder(found);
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

    /// The class slots (of liveByClass_) whose components are Ts, brought up to date with the
    /// classes listed since the last query for T and those not told then.
    template <class T> const std::vector<std::size_t>& ClassesOf() const {
        const std::size_t query = detail::QuerySlot<T>();
        if (query >= classesOf_.size()) classesOf_.resize(query + 1);
        KnownClasses& known = classesOf_[query];
        if (!known.untold.empty()) {
            std::erase_if(known.untold, [&](std::size_t slot) {
                const int is = TellClass<T>(slot);
                if (is > 0) known.of.push_back(slot);
                return is >= 0;
            });
        }
        for (; known.seen < liveByClass_.size(); ++known.seen) {
            const int is = TellClass<T>(known.seen);
            if (is > 0) known.of.push_back(known.seen);
            if (is < 0) known.untold.push_back(known.seen);
        }
        return known.of;
    }
    /// Whether the class at slot is a T: 1 or 0, or -1 while that cannot be told (the cast
    /// never asked for it and no member listed to ask). A class is a T or is not: any member
    /// answers for all.
    template <class T> int TellClass(std::size_t slot) const {
        const int known = detail::ClassIsKnownA<T>(slot);
        if (known >= 0) return known;
        for (Component* c : liveByClass_[slot].items)
            if (c) return detail::ComponentCast<T>(c) ? 1 : 0;
        return -1;
    }

    void RunSystems(TickPhase phase);
    /// A component becomes live or stops being live (Component::SetLive).
    void JoinLive(Component& component);
    void LeaveLive(Component& component);
    /// A component is destroyed: off the lists it is parked on (see CallList).
    void Unlist(Component& component);
    /// A component's steps began or ended: it is on the list of steps while it is live with
    /// steps (Component::StartStep, StopAllSteps, AdvanceSteps).
    void StepsChanged(Component& component);
    /// Depth first from the roots, components in their object's order: sorted by each one's
    /// path of sibling indices from its root, without walking the tree.
    void SortInTreeOrder(std::vector<Component*>& components) const;
    /// The same order, or the order at the start of this frame's calls once an object moved
    /// during them (the frame's calls keep the order they began with).
    void SortInFrameOrder(std::vector<Component*>& components) const;
    bool FrameOrderLess(const Component& a, const Component& b) const;
    /// Appends the component's tree-order key (see SortInTreeOrder) to out.
    static void AppendTreeKey(const Component& c, std::vector<std::uint32_t>& out);
    /// Whether a comes before b in the tree's order (the order of their keys), found by
    /// climbing from both objects to where their paths meet, without building keys.
    static bool TreeLess(const Component* a, const Component* b);
    /// Whether the component was live when this frame took its lists of calls: it was, if it
    /// has been live since, or if it stopped being live during the frame after being on them.
    bool InFrameSnapshot(const Component& c) const {
        return c.joinSerial_ <= frameStartJoin_ || c.leftPass_ == passSerial_;
    }
    /// Before an object moves (SetParent, SetSiblingIndex): during the frame's calls, the
    /// first move that changes the order of components live when the frame began numbers
    /// every component in the tree's order as it still is (frameRank_).
    void OrderChanging(const SceneObject& moved);
    void RankAll();
    /// Appends an object last under parent (nullptr: last of the roots).
    void Append(SceneObject* parent, std::unique_ptr<SceneObject> object);
    std::vector<std::unique_ptr<SceneObject>>& ListOf(SceneObject* parent);
#ifndef NDEBUG
    /// Checks, by a walk of the whole tree, that listed components (live or parked) are in
    /// the tree's order.
    void AssertTreeOrder(const std::vector<Component*>& components) const;
#endif

    /// A list of components that knows each one's place through a member index.
    ///
    /// Its first `sorted` entries are in the tree's order; those after joined since. A leaver's
    /// entry is emptied (nullptr) rather than filled from elsewhere, so leaving never unsorts
    /// the list, and the list is closed up (order kept) when next read. Sorting again then
    /// means sorting only those that joined since and merging them in (Engine::SortCalls).
    ///
    /// The lists of live components per class and with an Update also keep a
    /// component that stops being live parked at its place: it keeps its index, readers skip
    /// it (its live_ is false), and when it becomes live again before the list lets it go it
    /// is back in place without an append or a sort, so hiding and showing a subtree again
    /// costs a count each way. A parked entry is in the tree's order like a live one: an object
    /// about to move sends its parked components to the joiners too, and a destroyed
    /// component leaves for good (Unlist). A read lets the parked go (Compact) once they
    /// outnumber the live ones. The list of those not started yet does not park: each frame
    /// takes out those it started.
    struct CallList {
        std::vector<Component*> items;
        std::size_t sorted = 0;
        /// Emptied entries in items.
        std::size_t holes = 0;
        /// Entries of components that are not live (see above).
        std::size_t parked = 0;
        /// A component becomes live: back in its place if parked, else appended.
        void Add(Component& c, std::size_t Component::*index) {
            if (c.*index != SIZE_MAX) {
                --parked;
                return;
            }
            // A list that is seldom read (a class's) is closed up when mostly empty entries.
            if (holes > kHolesAtLeast && holes * 2 > items.size())
                Compact(index, [](Component*) { return false; });
            c.*index = items.size();
            items.push_back(&c);
        }
        /// A listed component stops being live: it stays at its place.
        void Park(Component& c, std::size_t Component::*index) {
            if (c.*index != SIZE_MAX) ++parked;
        }
        /// Takes the component off the list: a leaver of a list that does not park, or a
        /// destroyed component through Unlist.
        void Remove(Component& c, std::size_t Component::*index) {
            const std::size_t at = c.*index;
            if (at == SIZE_MAX) return;
            c.*index = SIZE_MAX;
            if (at + 1 == items.size()) {
                items.pop_back();
                sorted = std::min(sorted, items.size());
                return;
            }
            items[at] = nullptr;
            ++holes;
        }
        /// A parked component is destroyed: off the list for good.
        void Unlist(Component& c, std::size_t Component::*index) {
            if (c.*index == SIZE_MAX) return;
            --parked;
            Remove(c, index);
        }
        /// Whether a read should let the parked entries go: many, and more than the live ones
        /// (a read skips each parked entry, a show finds it in place).
        bool TooManyParked() const {
            return parked > kParkedAtLeast && parked > items.size() - holes - parked;
        }
        /// Closes up the emptied entries and those drop answers true for (drop may clear
        /// their index), keeping the order of the rest; counts the parked ones kept.
        template <class Drop> void Compact(std::size_t Component::*index, Drop drop) {
            std::size_t out = 0;
            std::size_t keptSorted = 0;
            std::size_t keptParked = 0;
            for (std::size_t i = 0; i < items.size(); ++i) {
                Component* c = items[i];
                if (!c || drop(c)) continue;
                if (i < sorted) ++keptSorted;
                if (!c->live_) ++keptParked;
                c->*index = out;
                items[out++] = c;
            }
            items.resize(out);
            sorted = keptSorted;
            holes = 0;
            parked = keptParked;
        }
        /// Takes a member out of the sorted ones and puts it with those joined since, for the
        /// next sort to find its place (its object is about to move).
        void Requeue(Component& c, std::size_t Component::*index) {
            const std::size_t at = c.*index;
            if (at == SIZE_MAX || at >= sorted) return;
            items[at] = nullptr;
            ++holes;
            c.*index = items.size();
            items.push_back(&c);
        }
        static constexpr std::size_t kHolesAtLeast = 32;
        static constexpr std::size_t kParkedAtLeast = 64;
    };
    /// Closes up the list's emptied entries and, when it holds too many, its parked ones.
    static void Tidy(CallList& list, std::size_t Component::*index);
    /// Appends the list's live members to out (LiveComponents), tidying it first.
    static void Gather(CallList& list, std::vector<Component*>& out) {
        Tidy(list, &Component::liveIndex_);
        for (Component* c : list.items)
            if (c->live_) out.push_back(c);
    }
    /// Sorts the list into the tree's order when it may be out of it.
    void SortCalls(CallList& list, std::size_t Component::*index) const;

    Time time_;
    Random random_;
    ServiceRegistry services_;
    /// By LiveListSlot; declared before the roots so that it outlives their OnDisable.
    std::vector<std::unique_ptr<LiveListBase>> live_;
    /// The live components by concrete class slot (Component::TypeSlot), each list sorted
    /// into the tree's order when LiveComponents reads it after a change.
    mutable std::vector<CallList> liveByClass_;
    /// By the type LiveComponents was asked for (detail::QuerySlot): the class slots that are
    /// that type, those that could not be told yet, and how many of liveByClass_ were looked at.
    struct KnownClasses {
        std::vector<std::size_t> of;
        std::vector<std::size_t> untold;
        std::size_t seen = 0;
    };
    mutable std::vector<KnownClasses> classesOf_;
    /// The live components the frame calls, each list in the tree's order when the frame
    /// reads it: not started yet; with an Update of their own; with steps.
    CallList toStart_;
    CallList toUpdate_;
    CallList withSteps_;
    /// Counts of joins to the live set (Component::joinSerial_), and its value when this
    /// frame took its lists of calls.
    std::uint64_t joinSerial_ = 0;
    std::uint64_t frameStartJoin_ = 0;
    /// Frames that took their lists of calls (the current one's number while it calls).
    std::uint64_t passSerial_ = 0;
    /// The frame for which frameRank_ was numbered (an object moved during its calls).
    std::uint64_t rankedPass_ = 0;
    /// Stamps handed to world transforms worked out (SceneObject::WorldCache): never reused,
    /// so a child's cached transform never matches a parent's transform it was not made from.
    std::uint64_t worldStamp_ = 0;
    /// Objects made so far (SceneObject::createdSerial_), and the count when this frame took
    /// its lists of calls.
    std::uint64_t objectSerial_ = 0;
    std::uint64_t frameStartObject_ = 0;
    /// While the frame's Start, Update and steps passes run.
    bool inPasses_ = false;
    /// While the steps pass runs: components that got their first step from a hook of another
    /// one's step, for the pass to take in at their place if that is still ahead.
    bool inStepsPass_ = false;
    std::vector<Component*> lateSteps_;
    /// Reused buffers of the frame's passes and of the sorts.
    std::vector<Component*> frameCalls_;
    mutable std::vector<std::uint32_t> keyPool_;
    mutable std::vector<std::pair<std::uint32_t, std::uint32_t>> keySpans_;
    mutable std::vector<std::uint32_t> keyOrder_;
    mutable std::vector<Component*> sortScratch_;
    mutable std::vector<Component*> joinedScratch_;
    mutable std::vector<Component*> mergeScratch_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<std::unique_ptr<SceneObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<SceneObject*> deadComponentOwners_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
};

}  // namespace rh
