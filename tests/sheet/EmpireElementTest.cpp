/*
 * Checks what a sheet element does with its usage counters, its save record, the tutorial lock and
 * taps. A small subclass stands in for a real element and makes the tap hook visible. Usage
 * changes raise game events that listeners write down in order, while save records go out of one
 * element and into another, with the template's position as the fallback. The tap test drives the
 * element through the touch detector on the same object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetCatalogue.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/events/GameEvent.h"
#include "platform/events/GameEventListener.h"
#include "platform/storage/JsonRecordSerializer.h"
#include "sheet/EmpireElement.h"
#include "shell/TouchFingerTap.h"
#include "shell/TouchHandlerFixture.h"

namespace rh {
namespace {

// StatusRefresh makes this element eligible without any condition, so no game state is needed
// around it.
class TapElement : public EmpireElement {
public:
    int taps = 0;
    void StatusRefresh() override { isEgible_ = true; }

protected:
    void Tapped() override { ++taps; }
};

TEST(EmpireElement, UsageIncreaseThenDecreaseRaisesUseThenRevokeAndRestoresCounters) {
    Engine engine;
    GameEvent use, revoke;
    std::vector<std::string> heard;
    SceneObject& o = engine.CreateObject("Box");
    auto& useListener = engine.CreateObject("L1").AddComponent<GameEventListener>();
    auto& revokeListener = engine.CreateObject("L2").AddComponent<GameEventListener>();
    useListener.Event = &use;
    revokeListener.Event = &revoke;
    // The sender's name is noted with the event, so the later comparison checks order and sender
    // together.
    useListener.Response.AddListener([&](const ActionArgs& a) { heard.push_back("use " + a.sender->Name()); });
    revokeListener.Response.AddListener([&](const ActionArgs& a) { heard.push_back("revoke " + a.sender->Name()); });
    // Re-enable so the listeners register with the events set above.
    for (auto* l : {&useListener, &revokeListener}) {
        l->SetEnabled(false);
        l->SetEnabled(true);
    }
    auto& e = o.AddComponent<TapElement>();
    e.OnUseEvent = &use;
    e.OnRevokeEvent = &revoke;

    e.UsageIncrease();
    EXPECT_TRUE(e.IsUsed());
    EXPECT_TRUE(e.IsUsedInTurn());
    // The reset for a new turn clears the per-turn counter and leaves the total, so 1 and 1 become
    // 1 and 0.
    e.UsagePerTurnCounterReset();
    EXPECT_EQ(e.UsageCounter(), 1);
    EXPECT_EQ(e.UsageInTurnCounter(), 0);
    e.UsageDecrease();
    EXPECT_EQ(e.UsageCounter(), 0);
    EXPECT_EQ(e.UsageInTurnCounter(), -1);  // no lower bound: commands take back what they gave
    EXPECT_EQ(heard, (std::vector<std::string>{"use Box", "revoke Box"}));
    e.UsageIncrease();
    e.UsageReset();  // no event
    EXPECT_EQ(e.UsageCounter(), 0);
    // The three entries are use, revoke and the second use; a reset that raised the revoke event
    // would make four.
    EXPECT_EQ(heard.size(), 3u);
}

TEST(EmpireElement, SaveRecordRoundTripsThroughJsonIntoAFreshElement) {
    Engine engine;
    SceneObject& o = engine.CreateObject("Box");
    o.localPosition = {1.5f, -2, 0.25f};
    auto& e = o.AddComponent<TapElement>();
    EmpireElementSaveData data;
    // The integer fields all have different values, so two that were swapped on the way through
    // JSON would fail the comparison.
    data.ID = 9;
    data.UsageCounter = 2;
    data.UsagePerTurnCounter = 1;
    data.TemplateId = 4;
    data.TemplateLibraryId = 3;
    // These fractions are exact in binary floating point, so the record can be compared with plain
    // equality after the round trip.
    data.Position = {1.5f, -2, 0.25f};
    e.Restore(data);
    const auto read = JsonRecordSerializer::FromJson<EmpireElementSaveData>(JsonRecordSerializer::ToJson(e.GenerateSaveData()));
    EXPECT_EQ(read, data);
    auto& fresh = engine.CreateObject("Copy").AddComponent<TapElement>();
    fresh.Restore(read);
    EXPECT_EQ(fresh.GenerateSaveData(), data);
    EXPECT_FLOAT_EQ(fresh.Object().localPosition.x, 1.5f);
    EXPECT_EQ(fresh.ID(), 9);
}

TEST(EmpireElement, SavesOnlyAPositionThatIsNotTheTemplatesAndRestoresTheTemplatesWhenNoneIsSaved) {
    ComponentRegistry registry;
    registry.Register<TapElement>("TapElement");
    AssetCatalogue assets{registry};
    TemplateLibrary templates{registry, assets};
    ContentFaults faults;
    // The element sits on a nested child with an offset of its own, so the place it falls back to
    // is that child's in the template, not the origin.
    templates.AddDocument(nlohmann::json::parse(R"({"templates": [{"name": "Box", "children": [
        {"name": "Inner", "position": [0.25, -1.5, 0], "components": [{"type": "TapElement"}]}]}]})"),
                          "templates/t.json", faults);
    ASSERT_TRUE(faults.empty()) << faults.front().ToString();
    Engine engine;
    SceneObject& sheet = engine.CreateObject("Sheet");
    // Every call makes another Box under the sheet and returns the element on its Inner child; the
    // scene keeps the object.
    auto copy = [&] { return templates.Instantiate("Box", &sheet)->FindByPath("Inner")->GetComponent<TapElement>(); };

    TapElement* element = copy();
    const EmpireElementSaveData atHome = element->GenerateSaveData();
    EXPECT_FALSE(atHome.Position) << "where the template put it";
    element->Object().localPosition = {3, 4, 0};
    const EmpireElementSaveData moved = element->GenerateSaveData();
    ASSERT_TRUE(moved.Position);
    EXPECT_EQ(*moved.Position, (std::vector<float>{3, 4, 0}));

    // A fresh copy, wherever it has been put meanwhile, takes the saved place or the template's.
    TapElement* fresh = copy();
    // This place matches neither record, so both restores below have to move the element to pass.
    fresh->Object().localPosition = {9, 9, 9};
    fresh->Restore(moved);
    EXPECT_EQ(fresh->Object().localPosition, (Vec3{3, 4, 0}));
    // With no position in the record, Restore moves the element from (3, 4, 0) back to the
    // template's (0.25, -1.5, 0) instead of leaving it.
    fresh->Restore(atHome);
    EXPECT_EQ(fresh->Object().localPosition, (Vec3{0.25f, -1.5f, 0}));
    EXPECT_EQ(fresh->GenerateSaveData(), atHome);

    // An element that no template made always saves its place; a record without one leaves it.
    auto& made = engine.CreateObject("Made").AddComponent<TapElement>();
    made.Object().localPosition = {5, 6, 7};
    EXPECT_TRUE(made.GenerateSaveData().Position);
    // There is no template place to return to here, so (5, 6, 7) stays.
    made.Restore(atHome);
    EXPECT_EQ(made.Object().localPosition, (Vec3{5, 6, 7}));
}

TEST(EmpireElement, TutorialLocksAllButTheUnlockedStepsAndNothingOutsideIt) {
    struct Case {
        bool tutorial;
        int step;
        std::vector<int> unlocked;
        bool locked;
    };
    // Step 2 with {1, 3} unlocked is locked, so the list names single steps and not a range.
    // Outside the tutorial, neither an empty list nor a step missing from it locks anything.
    for (const Case& c : {Case{false, 3, {}, false}, Case{true, 3, {}, true}, Case{true, 3, {1, 3}, false},
                          Case{true, 2, {1, 3}, true}, Case{false, -1, {1}, false}}) {
        EXPECT_EQ(EmpireElement::IsLockedInTutorial(c.tutorial, c.step, c.unlocked), c.locked)
            << c.tutorial << " step " << c.step;
    }
}

using EmpireElementTap = TouchHandlerFixture;

TEST_F(EmpireElementTap, TapOnTheDetectorReachesTappedOnlyWhileEnabled) {
    SceneObject& o = BoxObject("Box", {10, 10});
    o.AddComponent<TouchFingerTap>();
    auto& e = o.AddComponent<TapElement>();
    Tap({10, 10});
    EXPECT_EQ(e.taps, 1);
    // The detector on the same object stays enabled, so it is the element's own state that keeps
    // the tap from Tapped.
    e.SetEnabled(false);
    Tap({10, 10});
    EXPECT_EQ(e.taps, 1);
    // Enabling again must connect the tap once: the count goes from 1 to 2, and a doubled
    // connection would make it 3.
    e.SetEnabled(true);
    Tap({10, 10});
    Tap({30, 30});  // elsewhere
    EXPECT_EQ(e.taps, 2);
}

}  // namespace
}  // namespace rh
