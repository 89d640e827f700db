#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace rh {
namespace {

/// Records every life-cycle call into a shared journal as "name:Hook".
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

protected:
    void Awake() override { journal_.push_back(name_ + ":Awake"); }
    void OnEnable() override { journal_.push_back(name_ + ":OnEnable"); }
    void Start() override { journal_.push_back(name_ + ":Start"); }
    // Counted, not journaled, so that ticks leave only Start entries in the journal and the
    // expected lists stay independent of the number of frames.
    void Update() override { ++updates; }
    void OnDisable() override { journal_.push_back(name_ + ":OnDisable"); }
    void OnDestroy() override { journal_.push_back(name_ + ":OnDestroy"); }

public:
    int updates = 0;

private:
    // Shared by reference, so the order of hooks across different components is visible. The
    // vector must therefore outlive each recorder writing to it.
    std::vector<std::string>& journal_;
    std::string name_;
};

/// Destroys its own object when disabled (a popup that tears itself down once hidden).
class SelfDestroyer : public Recorder {
public:
    using Recorder::Recorder;

protected:
    void OnDisable() override {
        // Recorded before the destroy, because Destroy runs the remaining hooks within the call.
        // The other way round, the entries of the children would come ahead of this one.
        Recorder::OnDisable();
        GetEngine().Destroy(Object());
    }
};

/// Destroys another object from its OnEnable or its OnDisable.
class SiblingDestroyer : public Component {
public:
    // Keeps a plain pointer and owns nothing: the victim must still exist when the chosen hook
    // first runs. True strikes from OnEnable, false from OnDisable.
    SiblingDestroyer(SceneObject& victim, bool onEnable) : victim_(&victim), onEnable_(onEnable) {}

protected:
    void OnEnable() override {
        if (onEnable_) Strike();
    }
    void OnDisable() override {
        if (!onEnable_) Strike();
    }

private:
    void Strike() {
        // The pointer is cleared before Destroy is entered, so a hook that runs again, even during
        // that call, finds null and does not pass on a stale object.
        if (victim_) GetEngine().Destroy(*std::exchange(victim_, nullptr));
    }
    SceneObject* victim_;
    bool onEnable_;
};

TEST(SceneObject, HidingParentDisablesEveryComponentBelowAndShowingEnablesThem) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still records
    Engine engine;
    SceneObject& root = engine.CreateObject("Root");
    SceneObject& child = engine.CreateObject("Child", &root);
    auto& a = root.AddComponent<Recorder>(journal, "a");
    auto& b = child.AddComponent<Recorder>(journal, "b");
    // On an active object AddComponent runs Awake and OnEnable at once. Start is absent because it
    // waits for a tick.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));

    journal.clear();
    root.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // Hiding the parent leaves the child's own flag alone; only the combined state changes. That
    // is how the child comes back by itself when the root is shown.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(b.IsActiveAndEnabled());
    EXPECT_EQ(journal, (std::vector<std::string>{"a:OnDisable", "b:OnDisable"}));

    engine.Tick(0.1f);
    EXPECT_EQ(a.updates, 0);
    EXPECT_EQ(b.updates, 0);

    journal.clear();
    root.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:OnEnable", "b:OnEnable"}));
    engine.Tick(0.1f);
    EXPECT_EQ(b.updates, 1);
    // Start runs once the component is live in a tick, and Awake is not repeated on the second
    // show. Had the tick while hidden already run Start, the last entry here would be b:OnEnable.
    EXPECT_EQ(journal.back(), "b:Start");
}

TEST(SceneObject, ComponentOnInactiveObjectAwakesOnlyWhenShown) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still records
    Engine engine;
    SceneObject& root = engine.CreateObject("Root");
    root.SetActive(false);
    SceneObject& child = engine.CreateObject("Child", &root);
    child.AddComponent<Recorder>(journal, "c");
    EXPECT_TRUE(journal.empty());
    // A child hidden itself stays hidden when its parent shows.
    child.SetActive(false);
    root.SetActive(true);
    EXPECT_TRUE(journal.empty());
    // Now the child's own flag and its parent's are both on, so the postponed Awake runs, directly
    // before the first OnEnable.
    child.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
}

TEST(SceneObject, DestroyCallsOnDisableThenOnDestroyAndDetaches) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still records
    Engine engine;
    SceneObject& root = engine.CreateObject("Root");
    SceneObject& child = engine.CreateObject("Child", &root);
    child.AddComponent<Recorder>(journal, "c");
    journal.clear();
    engine.Destroy(child);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:OnDisable", "c:OnDestroy"}));
    // Checked without a tick in between: Destroy detaches the object at once, though its memory
    // has to stay in place for the second call below.
    EXPECT_EQ(root.ChildCount(), 0u);
    EXPECT_EQ(root.FindChild("Child"), nullptr);
    engine.Destroy(child);  // a second destroy is ignored
    EXPECT_EQ(journal.size(), 2u);
}

TEST(SceneObject, DestroyFromAHideHookStillDisablesEveryComponentBeforeItsOnDestroy) {
    std::vector<std::string> journal;
    Engine engine;
    SceneObject& popup = engine.CreateObject("Popup");
    popup.AddComponent<SelfDestroyer>(journal, "a");
    popup.AddComponent<Recorder>(journal, "b");
    SceneObject& body = engine.CreateObject("Body", &popup);
    body.AddComponent<Recorder>(journal, "c");
    journal.clear();
    popup.SetActive(false);  // a's OnDisable destroys the popup before b and c were disabled
    // The destroy starts inside a's OnDisable, so a is not disabled a second time. The child's
    // component c is finished first, then the popup's own in order: a gets only OnDestroy, while
    // b, which the hide had not reached, gets OnDisable just before OnDestroy. When the
    // interrupted hide resumes it must add nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:OnDisable", "c:OnDisable", "c:OnDestroy", "a:OnDestroy",
                                                 "b:OnDisable", "b:OnDestroy"}));
    EXPECT_EQ(engine.RootCount(), 0u);
    engine.Tick(0.016f);
    EXPECT_EQ(journal.size(), 6u);
}

TEST(SceneObject, AHookThatDestroysAnEarlierSiblingDoesNotMakeTheShowOrHideSkipALaterOne) {
    for (const bool onEnable : {true, false}) {
        SCOPED_TRACE(onEnable ? "destroyed from OnEnable of a show" : "destroyed from OnDisable of a hide");
        std::vector<std::string> journal;
        Engine engine;
        SceneObject& parent = engine.CreateObject("Parent");
        // The show case starts hidden, since otherwise adding the destroyer would run its OnEnable
        // and strike before the walk under test begins.
        if (onEnable) parent.SetActive(false);
        SceneObject& first = engine.CreateObject("First", &parent);
        SceneObject& second = engine.CreateObject("Second", &parent);
        SceneObject& third = engine.CreateObject("Third", &parent);
        // Second sits at index 1 and destroys First at index 0, which moves Third from 2 to 1. A
        // walk that simply stepped on to index 2 would find two children left and never reach
        // Third.
        second.AddComponent<SiblingDestroyer>(first, onEnable);
        auto& last = third.AddComponent<Recorder>(journal, "c");
        journal.clear();

        parent.SetActive(onEnable);
        EXPECT_EQ(third.ActiveInHierarchy(), onEnable);
        EXPECT_EQ(last.IsActiveAndEnabled(), onEnable);
        // In the show case the recorder was added while hidden, so its Awake is still due. In the
        // hide case Awake and OnEnable ran on adding and were cleared from the journal.
        const std::vector<std::string> expected =
            onEnable ? std::vector<std::string>{"c:Awake", "c:OnEnable"} : std::vector<std::string>{"c:OnDisable"};
        EXPECT_EQ(journal, expected);
        EXPECT_EQ(parent.ChildCount(), 2u);
    }
}

/// Runs a hook from its OnEnable.
class OnEnableHook : public Component {
public:
    explicit OnEnableHook(std::function<void()> hook) : hook_(std::move(hook)) {}

protected:
    void OnEnable() override {
        if (hook_) std::exchange(hook_, nullptr)();
    }

private:
    std::function<void()> hook_;
};

// A show walks the children as they were when it began, each once, though a hook reorders
// them, moves one away and adds one; the moved and the added ones are shown by their own move
// or making.
TEST(SceneObject, AHookThatReordersMovesOrAddsChildrenMidShowShowsEachOnce) {
    std::vector<std::string> journal;
    Engine engine;
    SceneObject& other = engine.CreateObject("Other");
    SceneObject& parent = engine.CreateObject("Parent");
    parent.SetActive(false);
    std::vector<SceneObject*> kids;
    for (int i = 0; i < 4; ++i) {
        kids.push_back(&engine.CreateObject("C" + std::to_string(i), &parent));
        kids.back()->AddComponent<Recorder>(journal, "c" + std::to_string(i));
    }
    kids[1]->AddComponent<OnEnableHook>([&] {
        kids[3]->SetSiblingIndex(0);
        kids[2]->SetParent(&other);
        engine.CreateObject("New", &parent).AddComponent<Recorder>(journal, "new");
    });
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c0:Awake", "c0:OnEnable", "c1:Awake", "c1:OnEnable", "c2:Awake",
                                                 "c2:OnEnable", "new:Awake", "new:OnEnable", "c3:Awake",
                                                 "c3:OnEnable"}));
    EXPECT_EQ(kids[3]->SiblingIndex(), 0u);
    EXPECT_EQ(parent.FindChild("New")->SiblingIndex(), 3u);
    EXPECT_EQ(kids[2]->Parent(), &other);
}

TEST(SceneObject, ReparentingDoesNotMoveObjectsIntoOrOutOfADestroyedTree) {
    std::vector<std::string> journal;
    Engine engine;
    SceneObject& doomed = engine.CreateObject("Doomed");
    SceneObject& inner = engine.CreateObject("Inner", &doomed);
    SceneObject& other = engine.CreateObject("Other");
    other.AddComponent<Recorder>(journal, "o");
    // Taken while the object is alive, so that its survival can be asked after the tick without
    // touching memory that might be gone.
    const ObjectRef otherRef = other.Ref();
    engine.Destroy(doomed);
    journal.clear();

    inner.SetParent(nullptr);  // a hook "returning" a destroyed child to the scene
    other.SetParent(&doomed);  // a live object sent into a tree about to be freed
    EXPECT_EQ(engine.RootCount(), 1u);
    EXPECT_EQ(engine.Root(0), &other);
    EXPECT_TRUE(other.ActiveInHierarchy());
    // A refused move runs no hooks: the live object is neither disabled nor enabled again on the
    // way.
    EXPECT_TRUE(journal.empty());
    engine.Tick(0.016f);
    EXPECT_TRUE(otherRef) << "a live object must not be freed with a destroyed one";
}

TEST(SceneObject, PathsAndReparenting) {
    Engine engine;
    SceneObject& root = engine.CreateObject("Root");
    SceneObject& panel = engine.CreateObject("Panel", &root);
    SceneObject& label = engine.CreateObject("Label", &panel);
    SceneObject& other = engine.CreateObject("Other", &root);

    EXPECT_EQ(root.FindByPath("Panel/Label"), &label);
    // A ".." step climbs to the parent, here Root, and the names after it descend from there. The
    // starting object's own name is not part of the path.
    EXPECT_EQ(other.FindByPath("../Panel/Label"), &label);
    EXPECT_EQ(label.FindByPath("../../Other"), &other);
    EXPECT_EQ(root.FindByPath("Panel/Missing"), nullptr);
    EXPECT_EQ(label.RelativePathFrom(other), "../Panel/Label");
    EXPECT_EQ(other.FindByPath(label.RelativePathFrom(other)), &label);
    // A path given to the engine begins with the root object's name, unlike one given to an
    // object.
    EXPECT_EQ(engine.Find("Root/Panel/Label"), &label);

    panel.localPosition = {10, 0, 0};
    label.localPosition = {1, 2, 0};
    // Parent and child offsets add up, as nothing is scaled or turned: 10 + 1 on x and 0 + 2 on y.
    EXPECT_EQ(label.WorldPosition(), Vec3(11, 2, 0));
    // The true argument keeps the world position, so the local one has to change. Keeping the
    // local (1, 2, 0) instead would move the label, because its new parent lacks the panel's
    // offset of 10.
    label.SetParent(&other, true);
    EXPECT_EQ(label.WorldPosition(), Vec3(11, 2, 0));
    EXPECT_EQ(label.Parent(), &other);

    // The label now hangs below Other, which is below Root, so accepting this would close a loop
    // in the tree.
    root.SetParent(&label);  // refused: a descendant can't become the parent
    EXPECT_EQ(root.Parent(), nullptr);
}

/// The world transform of an object worked out from nothing: the same locals down a fresh chain
/// in a fresh engine, which has never worked anything out.
SceneObject::WorldTransform FreshWorld(const SceneObject& object) {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &object; o; o = o->Parent()) chain.push_back(o);
    Engine fresh;
    SceneObject* parent = nullptr;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        SceneObject& copy = fresh.CreateObject((*it)->Name(), parent);
        copy.localPosition = (*it)->localPosition;
        copy.localRotation = (*it)->localRotation;
        copy.localScale = (*it)->localScale;
        parent = &copy;
    }
    return parent->World();
}

bool SameBits(const SceneObject::WorldTransform& a, const SceneObject::WorldTransform& b) {
    return std::memcmp(&a.position, &b.position, sizeof(Vec3)) == 0 &&
           std::memcmp(&a.rotation, &b.rotation, sizeof(Quat)) == 0 &&
           std::memcmp(&a.scale, &b.scale, sizeof(Vec3)) == 0;
}

// The world transform kept from the last time is used only while nothing it came from has
// changed: after direct writes to any level's public fields and after moves, it is bit for bit
// what working every level out again gives.
TEST(SceneObject, WorldTransformFollowsEveryWriteAndMoveBitForBit) {
    Engine engine;
    SceneObject& root = engine.CreateObject("Root");
    SceneObject& mid = engine.CreateObject("Mid", &root);
    SceneObject& leaf = engine.CreateObject("Leaf", &mid);
    SceneObject& other = engine.CreateObject("Other");
    root.localPosition = {3.1f, -2.7f, 0.5f};
    root.localRotation = Quat::Euler(0, 0, 33.3f);
    mid.localPosition = {1.3f, 0.7f, 0};
    mid.localScale = {1.7f, 0.3f, 1};
    leaf.localPosition = {0.1f, 9.9f, 0};
    other.localRotation = Quat::Euler(0, 0, -71.0f);
    other.localScale = {0.5f, 2.5f, 1};
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"root moved", [&] { root.localPosition.x += 0.25f; }},
        {"mid turned", [&] { mid.localRotation = Quat::Euler(0, 0, 12.5f); }},
        {"leaf scaled", [&] { leaf.localScale = {2, 2, 1}; }},
        {"root's zero made negative zero", [&] { root.localPosition.z = -0.0f * 1.0f; }},
        {"mid under other, keeping its world position", [&] { mid.SetParent(&other, true); }},
        {"other scaled", [&] { other.localScale.y = 0.125f; }},
        {"leaf made a root", [&] { leaf.SetParent(nullptr); }},
        {"leaf back under root", [&] { leaf.SetParent(&root); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        (void)leaf.World();  // what the next question may reuse
        change();
        for (const SceneObject* o : {&root, &mid, &leaf, &other}) {
            EXPECT_TRUE(SameBits(o->World(), FreshWorld(*o))) << o->Name();
            EXPECT_TRUE(SameBits(o->World(), o->World())) << o->Name();
        }
    }
}

TEST(SceneObject, GetComponentSearchesChildrenAndSkipsInactive) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still records
    Engine engine;
    SceneObject& root = engine.CreateObject("Root");
    SceneObject& child = engine.CreateObject("Child", &root);
    auto& rec = child.AddComponent<Recorder>(journal, "c");
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &rec);
    EXPECT_EQ(engine.FindObjectOfType<Recorder>(), &rec);
    child.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &rec);
    // The upward search starts at the component's own object and finds it there even though that
    // object is hidden at this point.
    EXPECT_EQ(rec.GetComponentInParent<Recorder>(), &rec);
}

/// An interface beside Component, so that the component's parts sit at different offsets.
struct Tagged {
    virtual ~Tagged() = default;
    virtual int Tag() const = 0;
};

// Recorder is the first base and Tagged the second, so a Tagged pointer to this object differs
// from its Component pointer. A lookup has to adjust the address, not just reinterpret it.
class TaggedRecorder : public Recorder, public Tagged {
public:
    TaggedRecorder(std::vector<std::string>& journal, std::string name, int tag)
        : Recorder(journal, std::move(name)), tag_(tag) {}
    int Tag() const override { return tag_; }

private:
    int tag_;
};

// The casts are answered per concrete class, once: asking again, for other objects and for
// a base, an interface beside Component or a class that is no T, gives what dynamic_cast gives.
TEST(SceneObject, GetComponentFindsBasesAndInterfacesOfEveryClass) {
    std::vector<std::string> journal;
    Engine engine;
    SceneObject& a = engine.CreateObject("A");
    SceneObject& b = engine.CreateObject("B");
    auto& plain = a.AddComponent<Recorder>(journal, "plain");
    auto& first = a.AddComponent<TaggedRecorder>(journal, "first", 1);
    auto& second = b.AddComponent<TaggedRecorder>(journal, "second", 2);
    // The first round works the answers out and the second repeats the questions, so a remembered
    // answer, including the null for SelfDestroyer, is checked too.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(a.GetComponent<Recorder>(), &plain);
        EXPECT_EQ(a.GetComponent<TaggedRecorder>(), &first);
        ASSERT_NE(a.GetComponent<Tagged>(), nullptr);
        EXPECT_EQ(a.GetComponent<Tagged>(), static_cast<Tagged*>(&first));
        // Calls through the returned pointer, which works only if it really points at the Tagged
        // part. Objects a and b share the class but must yield their own tags, 1 and 2.
        EXPECT_EQ(a.GetComponent<Tagged>()->Tag(), 1);
        EXPECT_EQ(b.GetComponent<Tagged>()->Tag(), 2);
        EXPECT_EQ(b.GetComponent<Recorder>(), &second);
        EXPECT_EQ(a.GetComponents<Recorder>(), (std::vector<Recorder*>{&plain, &first}));
        EXPECT_EQ(b.GetComponent<SelfDestroyer>(), nullptr);
    }
}

/// Nothing but a type to look up.
class TeardownMarker : public Component {};

/// Looks up a marker above it when destroyed, as game components look up their owners.
class AsksAtDestroy : public Component {
public:
    bool* found = nullptr;

protected:
    void OnDestroy() override { *found = GetComponentInParent<TeardownMarker>() != nullptr; }
};

// An engine torn down at its thread's end, after the thread-locals made later than it (or, the
// same way, a static engine at exit), still answers its components' lookups.
TEST(SceneObject, AnEngineTornDownAtItsThreadsEndStillFindsComponents) {
    static bool found = false;
    std::thread([] {
        thread_local std::optional<Engine> engine;
        engine.emplace();
        SceneObject& parent = engine->CreateObject("Parent");
        parent.AddComponent<TeardownMarker>();
        // Children are torn down first, so the marker is still there when the child asks.
        engine->CreateObject("Child", &parent).AddComponent<AsksAtDestroy>().found = &found;
        // The first lookup of the marker on this thread, after the engine was made.
        EXPECT_NE(parent.GetComponent<TeardownMarker>(), nullptr);
    }).join();
    EXPECT_TRUE(found);
}

// The engine's per-class lists give the live components of a type in the tree's order, as the
// tree walk finds them, however they were added, hidden, shown, moved or destroyed.
TEST(SceneObject, LiveComponentsAreTheTreeWalksLiveOnesInItsOrder) {
    std::vector<std::string> journal;
    Engine engine;
    SceneObject& root = engine.CreateObject("Root");
    SceneObject& left = engine.CreateObject("Left", &root);
    SceneObject& right = engine.CreateObject("Right", &root);
    SceneObject& other = engine.CreateObject("Other");
    // Filled in an order unlike the tree's, with Left visited twice, so a list that merely kept
    // the order of adding would fail the first check.
    std::vector<SceneObject*> objects{&right, &left, &other, &root, &left};
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Gives r0, t1, r2, t3 and r4. A query for Recorder must merge two concrete classes into
        // one ordered list, while Tagged matches only t1 and t3.
        if (i % 2 == 0) {
            objects[i]->AddComponent<Recorder>(journal, "r" + std::to_string(i));
        } else {
            objects[i]->AddComponent<TaggedRecorder>(journal, "t" + std::to_string(i), static_cast<int>(i));
        }
    }
    // Builds the expected lists afresh from the tree walk, filtered to live components, and
    // compares pointers and order, once for a base class and once for an interface.
    auto check = [&](const char* when) {
        std::vector<Recorder*> live;
        for (Recorder* r : engine.FindObjectsOfType<Recorder>())
            if (r->IsActiveAndEnabled()) live.push_back(r);
        EXPECT_EQ(engine.LiveComponents<Recorder>(), live) << when;
        std::vector<Tagged*> tagged;
        // Tagged is unrelated to Component, so only a dynamic_cast across the concrete object can
        // reach the active state.
        for (Tagged* t : engine.FindObjectsOfType<Tagged>())
            if (dynamic_cast<Component*>(t)->IsActiveAndEnabled()) tagged.push_back(t);
        EXPECT_EQ(engine.LiveComponents<Tagged>(), tagged) << when;
    };
    check("built");
    EXPECT_EQ(engine.LiveComponents<Recorder>().size(), 5u);
    left.SetActive(false);
    check("left hidden");
    left.SetActive(true);
    check("left shown again");
    // Root holds only t3, which is both a Recorder and a Tagged, so both live lists must lose an
    // entry.
    root.GetComponent<Recorder>()->SetEnabled(false);
    check("root's disabled");
    // No component is enabled or disabled here; only the order changes, and the live lists have to
    // follow it.
    right.SetSiblingIndex(0);
    check("right first");
    left.SetParent(&other);
    check("left moved");
    engine.Destroy(other);
    check("other destroyed");
    // Of the five, t3 is disabled, and r2, t1 and r4 went with Other, since Left had been moved
    // below it. Only r0 on Right is left.
    EXPECT_EQ(engine.LiveComponents<Recorder>().size(), 1u);
}

/// Two classes with a Tagged part, made first in the test below, so that the first has the
/// lower type slot.
class EarlyTagged : public Component, public Tagged {
public:
    int Tag() const override { return 1; }
};
class LaterTagged : public Component, public Tagged {
public:
    int Tag() const override { return 2; }
};

// Which classes are a T is learnt as the engine lists them: a class whose components were
// none of them live (nothing to ask) when T was first asked for is found once they are.
TEST(SceneObject, LiveComponentsFindAClassThatHadNoLiveMemberAtTheFirstQuery) {
    Engine engine;
    SceneObject& hidden = engine.CreateObject("Hidden");
    hidden.SetActive(false);
    auto& early = hidden.AddComponent<EarlyTagged>();
    SceneObject& shown = engine.CreateObject("Shown");
    auto& later = shown.AddComponent<LaterTagged>();
    shown.AddComponent<TeardownMarker>();  // listed, and no Tagged
    EXPECT_EQ(engine.LiveComponents<Tagged>(), (std::vector<Tagged*>{&later}));
    hidden.SetActive(true);
    EXPECT_EQ(engine.LiveComponents<Tagged>(), (std::vector<Tagged*>{&early, &later}));
    shown.SetActive(false);
    EXPECT_EQ(engine.LiveComponents<Tagged>(), (std::vector<Tagged*>{&early}));
}

// A link reads its object until the object is destroyed and nullptr from then on, through
// copies, moves and assignments, and outlives the object and its engine; a default link and a
// link asked of a destroyed object are unset.
TEST(SceneObject, LinksGoEmptyOnDestroyAndOutliveTheirObject) {
    ObjectRef moved;
    ObjectRef assigned;
    ObjectRef survivor;
    {
        Engine engine;
        SceneObject& a = engine.CreateObject("A");
        SceneObject& b = engine.CreateObject("B");
        const ObjectRef ref = a.Ref();
        ObjectRef copy = ref;
        moved = std::move(copy);
        EXPECT_FALSE(copy.IsSet());  // NOLINT(bugprone-use-after-move): moved from, so empty
        assigned = b.Ref();
        assigned = ref;  // drops its hold on B's token
        survivor = b.Ref();
        ObjectRef& alias = survivor;
        survivor = alias;
        EXPECT_EQ(moved.Get(), &a);
        EXPECT_EQ(assigned.Get(), &a);
        EXPECT_EQ(survivor.Get(), &b);

        engine.Destroy(a);  // empty at once, though freed only at the end of the frame
        for (const ObjectRef* link : std::initializer_list<const ObjectRef*>{&ref, &moved, &assigned}) {
            EXPECT_EQ(link->Get(), nullptr);
            EXPECT_TRUE(link->Expired());
            EXPECT_TRUE(link->IsSet());
            EXPECT_FALSE(*link);
        }
        EXPECT_FALSE(a.Ref().IsSet());
        EXPECT_FALSE(survivor.Expired());
        engine.FlushDestroyed();
        EXPECT_EQ(b.Ref().Get(), &b);
    }
    EXPECT_TRUE(survivor.IsSet());
    EXPECT_EQ(survivor.Get(), nullptr);
    EXPECT_EQ(moved.Get(), nullptr);
    const ObjectRef none;
    EXPECT_FALSE(none.IsSet());
    EXPECT_TRUE(none.Expired());
}

}  // namespace
}  // namespace rh
