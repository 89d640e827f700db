#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

// The frame's calls go only to the components that need them (a pending Start, an Update of
// their own, running steps), in the tree's order as it was when the frame began, to those live
// when it began. These pin that behaviour where the lists the engine keeps could drift from it.

namespace rh {
namespace {

using Journal = std::vector<std::string>;

/// Writes "name:Start", "name:Update" and "name:Step" into a journal, and runs a hook set by
/// the test from its Start or Update.
class Actor : public Component {
public:
    Actor(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    std::function<void(Actor&)> onStart;
    std::function<void(Actor&)> onUpdate;
    const std::string& Name() const { return name_; }
    void Note(const std::string& what) { journal_.push_back(name_ + ":" + what); }

    /// Notes "Step" each frame, from the frame it is begun on.
    Step Steps() {
        while (true) {
            Note("Step");
            co_await NextFrame{};
        }
    }
    /// Notes "Wake" once its zero-second wait is over (the first steps pass that sees it).
    Step WakeSoon() {
        co_await WaitSeconds{0.0f};
        Note("Wake");
    }

protected:
    void Start() override {
        Note("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }

private:
    Journal& journal_;
    std::string name_;
};

/// Has no Update of its own: the engine must still give it its Start and its steps.
class Quiet : public Component {
public:
    int starts = 0;
    int steps = 0;
    Step Count() {
        while (true) {
            ++steps;
            co_await NextFrame{};
        }
    }

protected:
    void Start() override { ++starts; }
};

/// Update declared by a base only, or public, or private (with every other hook private too):
/// each must be called.
class InheritsUpdate : public Actor {
public:
    using Actor::Actor;
};
class PublicUpdate : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};
class PrivateUpdate : public Component {
public:
    int updates = 0;
    int starts = 0;
    int enables = 0;
    int disables = 0;

private:
    void Start() override { ++starts; }
    void Update() override { ++updates; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

/// The journal's lines that end with one of the suffixes.
Journal Only(const Journal& journal, std::initializer_list<std::string> suffixes) {
    Journal out;
    for (const std::string& line : journal)
        for (const std::string& suffix : suffixes)
            if (line.size() > suffix.size() && line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0)
                out.push_back(line);
    return out;
}
Journal Only(const Journal& journal, const std::string& suffix) { return Only(journal, {suffix}); }

/// The names of the live Actors (with steps, if asked) in the order a walk of the whole tree
/// finds them.
Journal TreeOrder(const Engine& engine, const std::string& suffix, bool withSteps = false) {
    Journal out;
    for (const Actor* a : engine.FindObjectsOfType<Actor>())
        if (a->IsActiveAndEnabled() && (!withSteps || a->RunningSteps() > 0)) out.push_back(a->Name() + suffix);
    return out;
}

/// The live Actors as LiveComponents lists them, then one frame's Update and step calls, are
/// each in the order a walk of the whole tree finds them.
void ExpectAFrameInTheTreesOrder(Engine& engine, Journal& journal) {
    Journal live;
    for (const Actor* a : engine.LiveComponents<Actor>()) live.push_back(a->Name());
    EXPECT_EQ(live, TreeOrder(engine, ""));
    const Journal updates = TreeOrder(engine, ":Update");
    const Journal steps = TreeOrder(engine, ":Step", true);
    journal.clear();
    engine.Tick(0.016f);
    EXPECT_EQ(Only(journal, ":Update"), updates);
    EXPECT_EQ(Only(journal, ":Step"), steps);
}

TEST(Frame, CallsUpdateOnEveryClassThatHasOneAndStartAndStepsOnThoseThatDoNot) {
    Journal journal;
    Engine engine;
    SceneObject& o = engine.CreateObject("O");
    auto& quiet = o.AddComponent<Quiet>();
    o.AddComponent<InheritsUpdate>(journal, "inherits");
    auto& open = o.AddComponent<PublicUpdate>();
    auto& hidden = o.AddComponent<PrivateUpdate>();
    // Made as content makes them: a bare instance handed over counts as having an Update.
    auto& bare = static_cast<PublicUpdate&>(o.AddComponent(std::make_unique<PublicUpdate>()));
    auto& made = static_cast<PublicUpdate&>(o.AddComponent(Component::Create<PublicUpdate>()));
    quiet.StartStep(quiet.Count());
    for (int i = 0; i < 3; ++i) engine.Tick(0.016f);
    EXPECT_EQ(quiet.starts, 1);
    EXPECT_EQ(quiet.steps, 4);  // begun at once, then one per frame
    EXPECT_EQ(Only(journal, ":Update"), (Journal{"inherits:Update", "inherits:Update", "inherits:Update"}));
    EXPECT_EQ(open.updates, 3);
    EXPECT_EQ(hidden.updates, 3);
    EXPECT_EQ(hidden.starts, 1);
    EXPECT_EQ(bare.updates, 3);
    EXPECT_EQ(made.updates, 3);
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(hidden.enables, 2);
    EXPECT_EQ(hidden.disables, 1);
}

// After every kind of change to the tree, the frame's Start, Update and steps passes go
// through the live components in the order a walk of the whole tree finds them.
TEST(Frame, PassesFollowTheTreesOrderAfterMovesReparentingAndObjectsMadeAndDestroyed) {
    Journal journal;
    Engine engine;
    SceneObject& a = engine.CreateObject("A");
    SceneObject& b = engine.CreateObject("B");
    SceneObject& a1 = engine.CreateObject("A1", &a);
    SceneObject& a2 = engine.CreateObject("A2", &a);
    SceneObject& b1 = engine.CreateObject("B1", &b);
    int made = 0;
    auto add = [&](SceneObject& on) {
        auto& actor = on.AddComponent<Actor>(journal, on.Name() + "#" + std::to_string(made++));
        actor.StartStep(actor.Steps());
    };
    for (SceneObject* o : {&b1, &a2, &b, &a1, &a, &a2}) add(*o);
    auto frame = [&](const char* when) {
        SCOPED_TRACE(when);
        const Journal starts = TreeOrder(engine, ":Start");
        const Journal updates = TreeOrder(engine, ":Update");
        const Journal steps = TreeOrder(engine, ":Step", true);
        journal.clear();
        engine.Tick(0.016f);
        const Journal started = Only(journal, ":Start");
        // Only the ones not started yet, in the tree's order.
        Journal expectedStarts;
        for (const std::string& s : starts)
            if (std::find(started.begin(), started.end(), s) != started.end()) expectedStarts.push_back(s);
        EXPECT_EQ(started, expectedStarts);
        EXPECT_EQ(Only(journal, ":Update"), updates);
        EXPECT_EQ(Only(journal, ":Step"), steps);
    };
    frame("built");
    a2.SetSiblingIndex(0);
    frame("A2 first under A");
    b.SetSiblingIndex(0);
    frame("B first among the roots");
    a1.SetParent(&b1);
    frame("A1 moved under B1");
    add(a1);
    SceneObject& fresh = engine.CreateObject("Fresh", &b);
    add(fresh);
    fresh.SetSiblingIndex(0);
    frame("new components, a new object moved first");
    engine.Destroy(b1);
    frame("B1 destroyed with A1 under it");
    a.SetActive(false);
    frame("A hidden");
    a.SetActive(true);
    frame("A shown again, its steps ended by the hide");
    EXPECT_EQ(TreeOrder(engine, "").size(), 5u);
}

TEST(Frame, AComponentLiveSinceTheFrameBeganWaitsForTheNextFrame) {
    Journal journal;
    Engine engine;
    SceneObject& first = engine.CreateObject("First");
    SceneObject& later = engine.CreateObject("Later");
    auto& shower = first.AddComponent<Actor>(journal, "shower");
    later.AddComponent<Actor>(journal, "late");
    later.SetActive(false);
    engine.Tick(0.016f);
    shower.onUpdate = [&](Actor&) { later.SetActive(true); };
    journal.clear();
    engine.Tick(0.016f);
    EXPECT_EQ(journal, (Journal{"shower:Update"})) << "shown during the frame: no Start or Update in it";
    shower.onUpdate = nullptr;
    journal.clear();
    engine.Tick(0.016f);
    EXPECT_EQ(journal, (Journal{"late:Start", "shower:Update", "late:Update"}));
}

// A component disabled by an earlier one's Start or Update misses its call; one disabled and
// enabled again before its turn still gets it; one disabled before its Start gets the Start on
// a later frame, once it is live again.
TEST(Frame, ComponentsDisabledOrDestroyedMidPassMissTheirTurn) {
    struct Case {
        const char* name;
        bool inStart;  // the hook runs in the first component's Start, else in its Update
        std::function<void(Engine&, Actor&)> hook;
        Journal expected;  // the second frame's calls
    };
    const std::vector<Case> cases = {
        {"Start disables the next", true, [](Engine&, Actor& next) { next.SetEnabled(false); }, {"first:Start", "first:Update"}},
        {"Update disables the next", false, [](Engine&, Actor& next) { next.SetEnabled(false); }, {"first:Update"}},
        {"Update destroys the next's object", false, [](Engine& e, Actor& next) { e.Destroy(next.Object()); }, {"first:Update"}},
        {"Update destroys the next", false, [](Engine& e, Actor& next) { e.Destroy(next); }, {"first:Update"}},
        {"Update hides and shows the next", false,
         [](Engine&, Actor& next) {
             next.Object().SetActive(false);
             next.Object().SetActive(true);
         },
         {"first:Update", "next:Update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        Engine engine;
        auto& first = engine.CreateObject("First").AddComponent<Actor>(journal, "first");
        auto& next = engine.CreateObject("Next").AddComponent<Actor>(journal, "next");
        if (!c.inStart) engine.Tick(0.016f);
        auto hook = [&](Actor&) { c.hook(engine, next); };
        (c.inStart ? first.onStart : first.onUpdate) = hook;
        journal.clear();
        engine.Tick(0.016f);
        EXPECT_EQ(journal, c.expected);
    }
    // The Start missed while disabled comes once it is enabled again.
    Journal journal;
    Engine engine;
    auto& first = engine.CreateObject("First").AddComponent<Actor>(journal, "first");
    auto& next = engine.CreateObject("Next").AddComponent<Actor>(journal, "next");
    first.onStart = [&](Actor&) { next.SetEnabled(false); };
    engine.Tick(0.016f);
    next.SetEnabled(true);
    journal.clear();
    engine.Tick(0.016f);
    EXPECT_EQ(journal, (Journal{"next:Start", "first:Update", "next:Update"}));
}

// Steps begun during the frame on components live when it began run in its steps pass: from
// an Update, or from another component's step when the new one's turn is still ahead.
TEST(Frame, StepsBegunDuringTheFrameRunInItsStepsPassWhenTheirTurnIsAhead) {
    Journal journal;
    Engine engine;
    auto& early = engine.CreateObject("Early").AddComponent<Actor>(journal, "early");
    auto& middle = engine.CreateObject("Middle").AddComponent<Actor>(journal, "middle");
    auto& late = engine.CreateObject("Late").AddComponent<Actor>(journal, "late");
    engine.Tick(0.016f);

    early.onUpdate = [&](Actor&) {
        late.StartStep(late.WakeSoon());
        early.onUpdate = nullptr;
    };
    journal.clear();
    engine.Tick(0.016f);
    EXPECT_EQ(Only(journal, ":Wake"), (Journal{"late:Wake"})) << "begun in an Update, woken in the same frame";

    // A step of the middle one begins steps on the one before it and the one after it.
    struct Starter {
        static Step Run(Actor& self, Actor& before, Actor& after) {
            co_await NextFrame{};
            self.Note("Go");
            before.StartStep(before.WakeSoon());
            after.StartStep(after.WakeSoon());
        }
    };
    middle.StartStep(Starter::Run(middle, early, late));
    journal.clear();
    engine.Tick(0.016f);
    EXPECT_EQ(Only(journal, ":Go"), (Journal{"middle:Go"}));
    EXPECT_EQ(Only(journal, ":Wake"), (Journal{"late:Wake"})) << "the earlier one's turn had passed";
    journal.clear();
    engine.Tick(0.016f);
    EXPECT_EQ(Only(journal, ":Wake"), (Journal{"early:Wake"}));
}

// An object moved during the frame's calls changes the order from the next frame on: this
// frame's passes keep the order they began with, also for steps begun after the move.
TEST(Frame, AMoveDuringTheFrameTakesEffectOnTheNextFrame) {
    Journal journal;
    Engine engine;
    auto& mover = engine.CreateObject("Mover").AddComponent<Actor>(journal, "mover");
    auto& x = engine.CreateObject("X").AddComponent<Actor>(journal, "x");
    auto& y = engine.CreateObject("Y").AddComponent<Actor>(journal, "y");
    x.StartStep(x.Steps());
    engine.Tick(0.016f);
    mover.onUpdate = [&](Actor&) {
        y.Object().SetSiblingIndex(0);
        y.StartStep(y.WakeSoon());  // begun after the move: run at y's place in the old order
        mover.onUpdate = nullptr;
    };
    journal.clear();
    engine.Tick(0.016f);
    EXPECT_EQ(Only(journal, ":Update"), (Journal{"mover:Update", "x:Update", "y:Update"}));
    EXPECT_EQ(Only(journal, {":Step", ":Wake"}), (Journal{"x:Step", "y:Wake"}));
    journal.clear();
    engine.Tick(0.016f);
    EXPECT_EQ(Only(journal, ":Update"), (Journal{"y:Update", "mover:Update", "x:Update"}));
}


TEST(Frame, LongListsKeepTheTreesOrderThroughHidesShowsAndMovesOfWholeSubtrees) {
    // Enough components that a hide leaves many gaps in the lists, a show of one panel is a
    // few joiners into a long sorted list and a show of all is as many joiners as members.
    Journal journal;
    Engine engine;
    SceneObject& sheet = engine.CreateObject("Sheet");
    SceneObject& other = engine.CreateObject("Other");
    std::vector<SceneObject*> panels;
    int made = 0;
    auto add = [&](SceneObject& on, bool steps) {
        auto& actor = on.AddComponent<Actor>(journal, on.Name() + "#" + std::to_string(made++));
        if (steps) actor.StartStep(actor.Steps());
    };
    for (int p = 0; p < 12; ++p) {
        SceneObject& panel = engine.CreateObject("P" + std::to_string(p), &sheet);
        panels.push_back(&panel);
        add(panel, p % 3 == 0);
        for (int c = 0; c < 8; ++c) add(engine.CreateObject("C" + std::to_string(c), &panel), c % 2 == 0);
    }
    add(other, true);
    auto frame = [&](const char* when) {
        SCOPED_TRACE(when);
        ExpectAFrameInTheTreesOrder(engine, journal);
    };
    frame("built");
    for (std::size_t p = 0; p < panels.size(); p += 2) panels[p]->SetActive(false);
    frame("every other panel hidden");
    panels[4]->SetActive(true);
    frame("one panel shown into the middle");
    for (SceneObject* panel : panels) panel->SetActive(true);
    frame("all shown");
    panels[9]->SetSiblingIndex(0);
    panels[3]->Child(5)->SetParent(panels[10]);
    frame("a panel moved first, a cell moved to another panel");
    panels[1]->SetActive(false);
    panels[7]->SetParent(&other);
    panels[1]->SetActive(true);
    panels[2]->Child(0)->GetComponent<Actor>()->SetEnabled(false);
    panels[2]->Child(0)->GetComponent<Actor>()->SetEnabled(true);
    frame("hidden and shown around a move, a cell disabled and enabled again");
    sheet.SetActive(false);
    frame("the sheet hidden");
    sheet.SetActive(true);
    frame("the sheet shown again");
    EXPECT_EQ(TreeOrder(engine, "").size(), 12u * 9u + 1u);
}
TEST(Frame, ComponentsHiddenThenMovedDestroyedOrShownAgainKeepTheListsInTheTreesOrder) {
    // A component that stops being live keeps its place in the engine's lists for a while:
    // moving it, destroying it, or showing it again meanwhile must keep every list in the
    // tree's order and never call a component that is gone or was not live.
    Journal journal;
    Engine engine;
    SceneObject& root = engine.CreateObject("Root");
    std::vector<SceneObject*> panels;
    for (int p = 0; p < 5; ++p) {
        SceneObject& panel = engine.CreateObject("P" + std::to_string(p), &root);
        panels.push_back(&panel);
        for (int c = 0; c < 3; ++c) {
            SceneObject& cell = engine.CreateObject("C" + std::to_string(c), &panel);
            auto& actor = cell.AddComponent<Actor>(journal, panel.Name() + cell.Name());
            if (c == 1) actor.StartStep(actor.Steps());
        }
    }
    auto frame = [&](const char* when) {
        SCOPED_TRACE(when);
        ExpectAFrameInTheTreesOrder(engine, journal);
    };
    frame("built");
    panels[1]->SetActive(false);
    panels[2]->SetActive(false);
    frame("two panels hidden");
    panels[1]->Child(0)->SetParent(panels[4]);  // a hidden cell moved under a shown panel
    panels[1]->Child(1)->SetSiblingIndex(0);    // hidden cells reordered
    panels[1]->SetSiblingIndex(0);              // the hidden panel moved first
    engine.Destroy(*panels[2]->Child(0)->GetComponent<Actor>());
    engine.Destroy(*panels[2]->Child(2));
    frame("moved and destroyed while hidden");
    panels[1]->SetActive(true);
    panels[2]->SetActive(true);
    frame("shown again");
    panels[3]->SetActive(false);
    panels[3]->SetActive(true);
    panels[0]->Child(2)->GetComponent<Actor>()->SetEnabled(false);
    panels[0]->Child(2)->GetComponent<Actor>()->SetEnabled(true);
    frame("hidden and shown, disabled and enabled, between two frames");
    panels[0]->SetActive(false);
    engine.Destroy(*panels[0]);
    frame("hidden, then destroyed");
    EXPECT_EQ(TreeOrder(engine, "").size(), 15u - 2u - 3u);
}

}  // namespace
}  // namespace rh
