#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/events/GameEvent.h"
#include "platform/events/GameEventListener.h"
#include "platform/scene/Engine.h"

namespace rh {
namespace {

class GameEventTest : public ::testing::Test {
protected:
    /// A listener of `event_` on a new root object of that name; its response records the name.
    GameEventListener& AddListener(const std::string& name, SceneObject* parent = nullptr) {
        // Given a parent, the object goes below it, so that hiding or destroying the parent takes
        // the listener along.
        SceneObject& o = engine_.CreateObject(name, parent);
        auto& listener = o.AddComponent<GameEventListener>();
        // Registration happens on enabling, with the event set at that moment. The listener is
        // therefore switched off while Event is assigned and on again afterwards.
        listener.SetEnabled(false);
        listener.Event = &event_;
        listener.SetEnabled(true);
        // The name is captured by value because the response lives longer than this call.
        listener.Response.AddListener([this, name](const ActionArgs&) { calls_.push_back(name); });
        return listener;
    }

    // The event outlives the engine, as assets outlive the scene.
    GameEvent event_;
    // Holds the names in the order the responses ran; tests clear it between raises.
    std::vector<std::string> calls_;
    Engine engine_;
};

TEST_F(GameEventTest, CallsNewestListenerFirstWithTheSender) {
    AddListener("A");
    auto& b = AddListener("B");
    SceneObject* seen = nullptr;
    b.Response.AddListener([&](const ActionArgs& args) { seen = args.sender; });
    SceneObject& sender = engine_.CreateObject("Sender");

    event_.Trigger(&sender);

    EXPECT_EQ(calls_, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(seen, &sender);
}

TEST_F(GameEventTest, RegisteringTwiceAddsOnceAndUnregisteringRemoves) {
    auto& a = AddListener("A");
    // AddListener has already registered a by enabling it, so this is the second registration.
    event_.RegisterListener(&a);
    EXPECT_EQ(event_.ListenerCount(), 1u);
    event_.Trigger();
    EXPECT_EQ(calls_, (std::vector<std::string>{"A"}));

    event_.UnregisterListener(&a);
    event_.UnregisterListener(&a);  // not registered: nothing happens
    calls_.clear();
    event_.Trigger();
    EXPECT_TRUE(calls_.empty());
}

// Whether a registration is a duplicate is known per event: a listener that another event
// also holds, or held once and let go, is refused or taken by each list on its own.
TEST_F(GameEventTest, ListenerHeldBySeveralEventsIsRegisteredOnceInEach) {
    auto& a = AddListener("A");
    GameEvent other;
    other.RegisterListener(&a);
    other.RegisterListener(&a);
    event_.RegisterListener(&a);
    EXPECT_EQ(other.ListenerCount(), 1u);
    EXPECT_EQ(event_.ListenerCount(), 1u);

    event_.UnregisterListener(&a);
    other.RegisterListener(&a);  // still in `other`
    EXPECT_EQ(other.ListenerCount(), 1u);
    event_.RegisterListener(&a);
    event_.RegisterListener(&a);
    EXPECT_EQ(event_.ListenerCount(), 1u);

    other.UnregisterListener(&a);
    event_.UnregisterListener(&a);
    event_.RegisterListener(&a);
    event_.RegisterListener(&a);
    event_.Trigger();
    EXPECT_EQ(calls_, (std::vector<std::string>{"A"}));
    {
        GameEvent shortLived;
        shortLived.RegisterListener(&a);
    }
    event_.RegisterListener(&a);  // the dead event's hold is gone, event_'s remains
    calls_.clear();
    event_.Trigger();
    EXPECT_EQ(calls_, (std::vector<std::string>{"A"}));
}

TEST_F(GameEventTest, DisabledOrHiddenListenersReceiveNothingUntilEnabledAgain) {
    auto& a = AddListener("A");
    SceneObject& panel = engine_.CreateObject("Panel");
    AddListener("B", &panel);
    // Two ways to fall silent: A is disabled itself, while B stays enabled but loses its active
    // parent. Both must leave the event.
    a.SetEnabled(false);
    panel.SetActive(false);
    EXPECT_EQ(event_.ListenerCount(), 0u);

    event_.Trigger();  // no listener enabled: nothing happens
    EXPECT_TRUE(calls_.empty());

    panel.SetActive(true);
    a.SetEnabled(true);  // re-registered last, so called first
    event_.Trigger();
    EXPECT_EQ(calls_, (std::vector<std::string>{"A", "B"}));
}

TEST_F(GameEventTest, ListenerAddedToAnInactiveObjectIsNotRegistered) {
    SceneObject& hidden = engine_.CreateObject("Hidden");
    hidden.SetActive(false);
    // The helper enables the listener, but its object is hidden through the parent, so enabling
    // alone must not register it.
    AddListener("A", &hidden);
    event_.Trigger();
    EXPECT_TRUE(calls_.empty());
}

TEST_F(GameEventTest, ListenerDisablingItselfDoesNotDisturbThoseRegisteredBeforeIt) {
    AddListener("A");
    AddListener("B");
    auto& c = AddListener("C");
    // C is the newest and runs first, so it leaves the list while B and A are still waiting for
    // their turn.
    c.Response.AddListener([&](const ActionArgs&) { c.SetEnabled(false); });

    event_.Trigger();
    EXPECT_EQ(calls_, (std::vector<std::string>{"C", "B", "A"}));
    calls_.clear();
    event_.Trigger();
    EXPECT_EQ(calls_, (std::vector<std::string>{"B", "A"}));
}

TEST_F(GameEventTest, ResponseHidingNotYetCalledListenersSkipsThem) {
    // A panel full of listeners registered first (called last); the closer, registered last,
    // hides the panel while the raise is running. Freed objects make ASan catch stale calls.
    SceneObject& panel = engine_.CreateObject("Panel");
    // Eight listeners make the list shrink a lot at once during the raise, from ten entries to
    // two.
    for (int i = 0; i < 8; ++i) AddListener("P" + std::to_string(i), &panel);
    AddListener("Before");
    auto& closer = AddListener("Closer");
    // The response runs again in the second raise, when the panel has already been freed. The weak
    // reference then gives null, where a plain pointer would dangle.
    closer.Response.AddListener([&, ref = panel.Ref()](const ActionArgs&) {
        SceneObject* p = ref.Get();
        if (!p) return;
        p->SetActive(false);
        engine_.Destroy(*p);
        engine_.FlushDestroyed();
    });

    event_.Trigger();

    EXPECT_EQ(calls_, (std::vector<std::string>{"Closer", "Before"}));
    EXPECT_EQ(event_.ListenerCount(), 2u);
    calls_.clear();
    event_.Trigger();
    EXPECT_EQ(calls_, (std::vector<std::string>{"Closer", "Before"}));
}

TEST_F(GameEventTest, ListenersRegisteredDuringARaiseAreCalledFromTheNextOne) {
    AddListener("A");
    auto& b = AddListener("B");
    bool added = false;
    b.Response.AddListener([&](const ActionArgs&) {
        // Without this guard every raise would add another listener.
        if (added) return;
        added = true;
        AddListener("Late");
    });

    event_.Trigger();
    EXPECT_EQ(calls_, (std::vector<std::string>{"B", "A"}));
    calls_.clear();
    event_.Trigger();
    EXPECT_EQ(calls_, (std::vector<std::string>{"Late", "B", "A"}));
}

TEST_F(GameEventTest, ListenerReRegisteringDuringARaiseIsNotCalledTwice) {
    auto& a = AddListener("A");
    auto& b = AddListener("B");
    b.Response.AddListener([&](const ActionArgs&) {
        // Going off and on gives A a new registration in the middle of the raise. It counts as a
        // newcomer and waits for the next raise, so A is missing from the first list altogether.
        a.SetEnabled(false);
        a.SetEnabled(true);
    });

    event_.Trigger();
    EXPECT_EQ(calls_, (std::vector<std::string>{"B"}));
    calls_.clear();
    event_.Trigger();  // A is now the newest
    EXPECT_EQ(calls_, (std::vector<std::string>{"A", "B"}));
}

TEST_F(GameEventTest, NestedRaiseFromAResponseCallsEveryoneAndKeepsTheOuterRaiseSound) {
    auto& a = AddListener("A");
    auto& b = AddListener("B");
    int depth = 0;
    b.Response.AddListener([&](const ActionArgs&) {
        // Only the outermost call goes on to raise again; without the counter the response would
        // recurse without end.
        if (depth++ > 0) return;
        a.SetEnabled(false);  // removed during two raises at once
        event_.Trigger();
    });

    event_.Trigger();
    // B is recorded once by the outer raise and once by the nested one. A was removed before
    // either reached it.
    EXPECT_EQ(calls_, (std::vector<std::string>{"B", "B"}));
    EXPECT_EQ(event_.ListenerCount(), 1u);
}

TEST_F(GameEventTest, ListenerOutlivingItsEventDoesNotTouchIt) {
    auto doomed = std::make_unique<GameEvent>();
    SceneObject& o = engine_.CreateObject("O");
    auto& listener = o.AddComponent<GameEventListener>();
    listener.SetEnabled(false);
    listener.Event = doomed.get();
    listener.SetEnabled(true);
    EXPECT_EQ(listener.RegisteredWith(), doomed.get());
    doomed.reset();
    // The link used for unregistering goes null by itself when the event is destroyed, so
    // disabling the listener later has nothing to call.
    EXPECT_EQ(listener.RegisteredWith(), nullptr);
    listener.Event = nullptr;
    listener.SetEnabled(false);  // would be a use after free under ASan
}

}  // namespace
}  // namespace rh
