#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/events/GameEvent.h"
#include "platform/events/GameEventListener.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "sheet/Area2d.h"
#include "sheet/BuildingStorage.h"
#include "sheet/InnerBox.h"
#include "sheet/StackArranger.h"
#include "sheet/StackElement.h"
#include "sheet/StorageBoxUI.h"
#include "village/VillageFixture.h"

namespace rh {
namespace {

/// Counts the raises of one event.
class Raises : public GameEventListener {
public:
    int count = 0;
    void OnEventRaised(SceneObject*) override { ++count; }
};

/// A storage made in code, outside any game: with no empire an inner box is eligible while
/// not paid, so paying is marking the inner box used.
struct StorageRig {
    Engine engine;
    GameEvent tierChanged;
    GameEvent allUsed;
    SceneObject& root = engine.CreateObject("Storage");
    BuildingStorage* storage = nullptr;
    std::vector<StorageBoxUI*> boxes;
    Raises* tierRaises = nullptr;
    Raises* allUsedRaises = nullptr;

    explicit StorageRig(const std::vector<int>& tiers) {
        for (std::size_t k = 0; k < tiers.size(); ++k) {
            SceneObject& b = engine.CreateObject("Box" + std::to_string(k), &root);
            // The inner boxes first, as in a template: a box collects them when it wakes.
            engine.CreateObject("Inner", &b).AddComponent<InnerBox>();
            auto& box = b.AddComponent<StorageBoxUI>();
            box.Tier = tiers[k];
            boxes.push_back(&box);
        }
        storage = &root.AddComponent<BuildingStorage>();
        storage->OnAvailableTierChangeEvent = &tierChanged;
        storage->OnAllStorageBoxesUsedEvent = &allUsed;
        tierRaises = Listen(tierChanged);
        allUsedRaises = Listen(allUsed);
    }
    Raises* Listen(GameEvent& event) {
        auto& r = engine.CreateObject("listener").AddComponent<Raises>();
        r.Event = &event;
        r.SetEnabled(false);
        r.SetEnabled(true);
        return &r;
    }
    void Pay(std::size_t box) {
        for (InnerBox* inner : boxes[box]->InnerBoxes()) inner->UsageIncrease();
        boxes[box]->StatusRefresh();
        storage->StatusRefresh();
    }
};

TEST(BuildingStorage, TiersOpenWhenEveryLowerBoxIsUsed) {
    StorageRig rig({1, 1, 2});
    rig.storage->StatusRefresh();
    EXPECT_EQ(rig.storage->HighestAvailableTier, 1);
    for (StorageBoxUI* box : rig.boxes) box->AvailabilityTest();
    EXPECT_TRUE(rig.boxes[0]->IsTierAvailable());
    EXPECT_FALSE(rig.boxes[2]->IsTierAvailable());
    const int changes = rig.tierRaises->count;

    rig.Pay(0);
    EXPECT_EQ(rig.storage->HighestAvailableTier, 1);
    rig.Pay(1);
    EXPECT_EQ(rig.storage->HighestAvailableTier, 2);
    EXPECT_EQ(rig.tierRaises->count, changes + 1);
    rig.boxes[2]->AvailabilityTest();
    EXPECT_TRUE(rig.boxes[2]->IsTierAvailable());
    EXPECT_EQ(rig.allUsedRaises->count, 0);

    rig.Pay(2);
    EXPECT_EQ(rig.storage->HighestAvailableTier, 2);
    EXPECT_EQ(rig.tierRaises->count, changes + 1);
    EXPECT_EQ(rig.storage->BoxesUsed(), 3);
    EXPECT_EQ(rig.allUsedRaises->count, 1);
    rig.storage->StatusRefresh();
    EXPECT_EQ(rig.allUsedRaises->count, 1) << "raised once per completion, not on every refresh";

    // An undo frees a box; paying it again completes the storage again.
    for (InnerBox* inner : rig.boxes[2]->InnerBoxes()) inner->UsageDecrease();
    rig.boxes[2]->StatusRefresh();
    rig.storage->StatusRefresh();
    EXPECT_EQ(rig.allUsedRaises->count, 1);
    rig.Pay(2);
    EXPECT_EQ(rig.allUsedRaises->count, 2);
}

// A storage saved full and restored is known full: its refreshes raise nothing, so a reward
// wired to it is not paid again on resume.
TEST(BuildingStorage, RestoredFullRaisesNothingMore) {
    StorageRig full({1, 2});
    full.Pay(0);
    full.Pay(1);
    ASSERT_EQ(full.allUsedRaises->count, 1);
    const BuildingStorageSaveData saved = full.storage->GenerateSaveData();

    StorageRig resumed({1, 2});
    resumed.storage->Restore(saved);
    ASSERT_EQ(resumed.storage->BoxesUsed(), 2);
    resumed.storage->StatusRefresh();
    EXPECT_EQ(resumed.allUsedRaises->count, 0);
}

// A storage without boxes is complete from its first refresh (as it wakes): later refreshes
// raise nothing more.
TEST(BuildingStorage, WithoutBoxesTierZeroAndCompleteFromTheStart) {
    StorageRig rig({});
    rig.storage->HighestAvailableTier = 3;
    rig.storage->StatusRefresh();
    EXPECT_EQ(rig.storage->HighestAvailableTier, 0);
    rig.storage->StatusRefresh();
    EXPECT_EQ(rig.allUsedRaises->count, 0);
    EXPECT_EQ(rig.storage->BoxesUsed(), 0);
}

// A closed popup's storage is refreshed as a whole (an undo from the sheet). Without an event
// to announce it, a tier that opened in the middle still reaches its boxes, and the hidden
// storage ends as a shown one refreshed the same way does.
TEST(BuildingStorage, BoxesRefreshOfAHiddenStorageFollowsATierThatOpens) {
    auto run = [](bool hidden) {
        StorageRig rig({1, 2, 2});
        rig.storage->OnAvailableTierChangeEvent = nullptr;
        rig.storage->StatusRefresh();
        for (StorageBoxUI* box : rig.boxes) box->AvailabilityTest();
        for (InnerBox* inner : rig.boxes[0]->InnerBoxes()) inner->UsageIncrease();
        rig.boxes[0]->StatusRefresh();  // the box knows it is used; the tier is not worked out yet
        if (hidden) rig.root.SetActive(false);
        rig.storage->BoxesRefresh();
        std::vector<bool> state;
        for (StorageBoxUI* box : rig.boxes) {
            state.push_back(box->IsTierAvailable());
            state.push_back(box->IsEgible());
            state.push_back(box->InnerBoxes()[0]->IsEgible());
        }
        EXPECT_EQ(rig.storage->HighestAvailableTier, 2);
        return state;
    };
    const std::vector<bool> hidden = run(true);
    EXPECT_EQ(hidden, (std::vector<bool>{true, false, false, true, true, true, true, true, true}));
    EXPECT_EQ(hidden, run(false));
}

// In the tutorial game only the listed steps open a box, whatever its tier; outside it the
// tier decides.
TEST(StorageBoxUI, TutorialStepsDecideAvailabilityInTheTutorial) {
    struct Case {
        bool tutorial;
        int step;
        bool tier;
        bool available;
    };
    const std::vector<int> steps = {23};
    for (const Case c : {Case{false, -1, true, true}, Case{false, 23, false, false}, Case{true, 23, false, true},
                         Case{true, 22, true, false}, Case{true, 24, true, false}}) {
        EXPECT_EQ(StorageBoxUI::IsAvailableFor(c.tutorial, c.step, steps, c.tier), c.available)
            << "tutorial " << c.tutorial << " step " << c.step << " tier " << c.tier;
    }
}

// Four items in an area of 2 x 2 with the default offset: bottom-left, top-left, top-right,
// bottom-right, half a unit from the arranger; the scale is the entry of their count.
TEST(StackArranger, FourItemsGoToTheCornersInOrder) {
    Engine engine;
    SceneObject& a = engine.CreateObject("Arranger");
    a.localPosition = {3.0f, -1.0f, 0.0f};
    auto& area = a.AddComponent<Area2d>();
    area.size = {2.0f, 2.0f};
    auto& arranger = a.AddComponent<StackArranger>();
    arranger.Area = &area;
    arranger.Scales = {1.0f, 0.9f, 0.8f, 0.7f};
    std::vector<SceneObject*> items;
    for (int k = 0; k < 4; ++k) {
        items.push_back(&engine.CreateObject("Item" + std::to_string(k), &a));
        items.back()->AddComponent<StackElement>();
    }
    engine.CreateObject("NotStacked", &a);
    arranger.ArrangeElements();
    const Vec2 expected[] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    for (int k = 0; k < 4; ++k) {
        const Vec3 p = items[static_cast<std::size_t>(k)]->WorldPosition();
        EXPECT_NEAR(p.x - 3.0f, expected[k].x, 1e-5f) << k;
        EXPECT_NEAR(p.y + 1.0f, expected[k].y, 1e-5f) << k;
        EXPECT_FLOAT_EQ(items[static_cast<std::size_t>(k)]->localScale.x, 0.7f);
    }
    // Six and more, or one, all in the centre; no area, nothing moves.
    for (int k = 0; k < 2; ++k) engine.CreateObject("More", &a).AddComponent<StackElement>();
    arranger.ArrangeElements();
    EXPECT_NEAR(items[0]->WorldPosition().x, 3.0f, 1e-5f);
    arranger.Area = nullptr;
    items[0]->localPosition = {9.0f, 9.0f, 0.0f};
    arranger.ArrangeElements();
    EXPECT_EQ(items[0]->localPosition.x, 9.0f);
}

// On the canvas the layout is the anchored position (y runs down there).
TEST(StackArranger, UiItemsTakeAnchoredPositions) {
    Engine engine;
    SceneObject& a = engine.CreateObject("Arranger");
    auto& area = a.AddComponent<Area2d>();
    area.size = {100.0f, 100.0f};
    auto& arranger = a.AddComponent<StackArranger>();
    arranger.Area = &area;
    arranger.Scales = {1.0f, 0.8f, 0.6f};
    std::vector<RectTransform*> rects;
    for (int k = 0; k < 3; ++k) {
        SceneObject& item = engine.CreateObject("Item", &a);
        rects.push_back(&item.AddComponent<RectTransform>());
        item.AddComponent<StackElement>();
    }
    arranger.ArrangeElements();
    EXPECT_EQ(rects[0]->anchoredPosition, (Vec2{0.0f, -25.0f})) << "the top one";
    EXPECT_EQ(rects[1]->anchoredPosition, (Vec2{-25.0f, 25.0f}));
    EXPECT_EQ(rects[2]->anchoredPosition, (Vec2{25.0f, 25.0f}));
}

using StorageGameTest = testing_village::VillageFixture;

// The fortress's first box: paying both inner boxes scores once; undoing the last
// payment takes the points back and clears the box, and no refresh grants them again; paying
// again scores once more. Undo happens from the sheet, with the popup closed.
TEST_F(StorageGameTest, UndoOfTheLastPaymentTakesThePointsBackWithoutASecondGrant) {
    Plenty();
    BuildingController& fortress = Building("Building_Fortress");
    StorageBoxUI& box = StorageBox("Building_Fortress", 0);
    const std::int32_t points = box.VictoryPoints;
    ASSERT_GT(points, 0);
    ASSERT_EQ(box.InnerBoxes().size(), 2u);
    ASSERT_TRUE(OpenPopup(fortress));
    const std::int32_t vp = Treasury().VictoryPoints();

    const std::int32_t stone = Treasury().ResourceQuantity(R("Stone"));
    const std::int32_t peons = Treasury().Peons();
    ASSERT_EQ(box.InnerBoxes()[0]->GrabResources().size(), 1u);
    ASSERT_TRUE(box.InnerBoxes()[0]->IsEgible());
    ASSERT_TRUE(box.InnerBoxes()[0]->TapAction());
    EXPECT_EQ(Treasury().ResourceQuantity(R("Stone")), stone - 1) << "the inner box's cost is paid";
    EXPECT_EQ(Treasury().Peons(), peons - 1);
    EXPECT_FALSE(box.IsUsed());
    EXPECT_EQ(Treasury().VictoryPoints(), vp);
    ASSERT_NE(box.InnerBoxes()[1]->TapButton, nullptr);
    ASSERT_TRUE(box.InnerBoxes()[1]->TapButton->IsInteractable());
    box.InnerBoxes()[1]->TapButton->Click();  // the player's way: the button's click
    EXPECT_TRUE(box.IsUsed());
    EXPECT_EQ(Treasury().VictoryPoints(), vp + points);
    EXPECT_EQ(fortress.StorageBoxesUsed(), 1);
    EXPECT_FALSE(box.InnerBoxes()[1]->TapButton->IsInteractable()) << "a paid box's button is off";
    ASSERT_TRUE(ClosePopup());

    EmpireOf(engine).CommandUndo();
    EXPECT_FALSE(box.IsUsed());
    EXPECT_EQ(Treasury().VictoryPoints(), vp);
    EXPECT_EQ(fortress.StorageBoxesUsed(), 0);
    Empire()->RefreshNow();
    ASSERT_TRUE(OpenPopup(fortress));
    EXPECT_EQ(Treasury().VictoryPoints(), vp) << "no second grant";
    ASSERT_TRUE(box.InnerBoxes()[1]->TapAction());
    EXPECT_EQ(Treasury().VictoryPoints(), vp + points);
}

// The fortress's second tier waits for both boxes of the first; its inner box is not
// eligible (nor its button interactable) until then.
TEST_F(StorageGameTest, SecondTierOpensOnlyOnceTheFirstIsFull) {
    Plenty();
    BuildingController& fortress = Building("Building_Fortress");
    ASSERT_TRUE(OpenPopup(fortress));
    StorageBoxUI& top = StorageBox("Building_Fortress", 2);
    ASSERT_EQ(top.Tier, 2);
    EXPECT_FALSE(top.InnerBoxes()[0]->IsEgible());
    EXPECT_FALSE(top.InnerBoxes()[0]->TapAction());
    for (int k = 0; k < 2; ++k)
        for (InnerBox* inner : StorageBox("Building_Fortress", k).InnerBoxes()) ASSERT_TRUE(inner->TapAction());
    EXPECT_EQ(fortress.Storage()->HighestAvailableTier, 2);
    EXPECT_TRUE(top.IsTierAvailable());
    EXPECT_TRUE(top.InnerBoxes()[0]->IsEgible());
    // Undoing a first-tier payment closes the second tier again.
    EmpireOf(engine).CommandUndo();
    EXPECT_EQ(fortress.Storage()->HighestAvailableTier, 1);
    EXPECT_FALSE(top.InnerBoxes()[0]->IsEgible());
}

}  // namespace
}  // namespace rh
