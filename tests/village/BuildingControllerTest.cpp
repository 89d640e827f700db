#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/GameSaveFile.h"
#include "abilities/BuildingContent.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "shell/AppText.h"
#include "village/BuildingExclamationMark.h"
#include "village/BuildingLevelCounter.h"
#include "village/VillageFixture.h"

namespace rh::testing_village {
namespace {

using BuildingControllerTest = VillageFixture;
using testing_sheet::EventCounter;

// The sawmill has two boxes: the first payment leaves it unbuilt, the second builds it (one
// built event, one status event); undoing the second makes it unbuilt again with a second
// status event and no second built event.
TEST_F(BuildingControllerTest, TwoBoxesBuildOnTheSecondPaymentAndUndoUnbuilds) {
    Plenty();
    BuildingController& sawmill = Building("Building_Sawmill");
    ASSERT_EQ(sawmill.Boxes().size(), 2u);
    EventCounter& built = Count("OnBuildingBuiltOrUpgradeEvent");
    EventCounter& status = Count("OnBuildingStatusChangedEvent");
    const std::int32_t peons = Treasury().Peons();

    ASSERT_TRUE(BoxOf("Building_Sawmill", 0).TapAction());
    EXPECT_EQ(sawmill.State(), BuildingState::Unbuilt);
    EXPECT_FALSE(sawmill.IsEgible());
    EXPECT_EQ(built.count, 0);
    EXPECT_EQ(Treasury().Peons(), peons - 1) << "a box takes its peons";

    ASSERT_TRUE(BoxOf("Building_Sawmill", 1).TapAction());
    EXPECT_EQ(sawmill.State(), BuildingState::Built);
    EXPECT_TRUE(sawmill.IsBuilt());
    EXPECT_FALSE(sawmill.IsWorking());
    EXPECT_EQ(built.count, 1);
    EXPECT_EQ(built.lastSender, &sawmill.Object());
    EXPECT_EQ(status.count, 1);
    EXPECT_FALSE(BoxOf("Building_Sawmill", 1).TapAction()) << "a paid box cannot be paid again";

    EmpireOf(engine).CommandUndo();
    EXPECT_EQ(sawmill.State(), BuildingState::Unbuilt);
    EXPECT_EQ(status.count, 2);
    EXPECT_EQ(built.count, 1);
    EXPECT_FALSE(BoxOf("Building_Sawmill", 1).IsUsed());
    EXPECT_TRUE(BoxOf("Building_Sawmill", 0).IsUsed());
    EXPECT_EQ(Treasury().Peons(), peons - 1);
}

// A tap on a popup or the HUD lying over the sheet acts on nothing under it; the same tap
// with nothing over the sheet pays the box.
TEST_F(BuildingControllerTest, ATapOverTheUiNeverPaysTheBoxUnderIt) {
    Plenty();
    BuildingBox& box = BoxOf("Building_Sawmill", 0);
    ASSERT_TRUE(box.IsEgible());
    Camera* camera = Camera::FindFor(box.Object());
    ASSERT_NE(camera, nullptr);
    camera->screenSize = {1080.0f, 1920.0f};
    const Vec2 screen = camera->WorldToScreen(box.Object().WorldPosition());
    const std::int32_t peons = Treasury().Peons();
    bool overUi = true;
    touch.uiHitTest = [&overUi](Vec2) { return overUi; };
    auto tap = [&](std::int64_t finger) {
        touch.PressDown(finger, screen);
        touch.PressUp(finger, screen);
        Tick();
    };
    tap(1);
    EXPECT_FALSE(box.IsUsed());
    EXPECT_EQ(Treasury().Peons(), peons);
    overUi = false;
    tap(2);
    EXPECT_TRUE(box.IsUsed());
    EXPECT_EQ(Treasury().Peons(), peons - 1);
    touch.uiHitTest = nullptr;
}

// A box is eligible only while the resource (no discount, jokers allowed) and the village
// peons are there; the command refuses what the box's eligibility refuses.
TEST_F(BuildingControllerTest, BoxNeedsItsResourceAndPeonsJokersCovering) {
    BuildingBox& box = BoxOf("Building_Fortress", 1);  // one gold
    struct Case {
        int peons, gold, joker;
        bool eligible;
    };
    for (const Case c : {Case{0, 1, 0, false}, Case{1, 0, 0, false}, Case{1, 1, 0, true}, Case{1, 0, 1, true}}) {
        SCOPED_TRACE(::testing::Message() << c.peons << " peons " << c.gold << " gold " << c.joker << " joker");
        Treasury().ResetPeonsResourcesDiscountsBlueprints();
        Treasury().Gain({R("Gold"), c.gold}, false);
        Treasury().Gain({Treasury().JokerResource, c.joker}, false);
        PeonsSet(c.peons);
        EXPECT_EQ(box.IsEgible(), c.eligible);
        EXPECT_EQ(box.TapAction(), c.eligible);
        if (c.eligible) {
            EXPECT_TRUE(box.IsUsed());
            EmpireOf(engine).CommandUndo();
        }
        EXPECT_FALSE(box.IsUsed());
    }
}

// Built this round, the building is not working (its abilities are not offered) until the
// end-of-expansion response; then it works for good, and its pending levels count.
TEST_F(BuildingControllerTest, BuiltWorksOnlyFromTheEndOfTheExpansionWithItsPendingLevels) {
    Plenty();
    BuildingController& mill = Building("Building_Mill");
    ASSERT_TRUE(BoxOf("Building_Mill", 0).TapAction());
    ASSERT_TRUE(BoxOf("Building_Mill", 1).TapAction());
    EXPECT_EQ(mill.State(), BuildingState::Built);
    ASSERT_NE(mill.PendingMark, nullptr);
    EXPECT_TRUE(mill.PendingMark->ActiveSelf()) << "the card says it works from the next round";
    EXPECT_EQ(mill.RewardQuantity(), 1) << "without an ability: level + 1";

    mill.LevelPendingUp();
    mill.LevelPendingUp();
    EXPECT_EQ(mill.Level(), 0);
    EXPECT_EQ(mill.LevelIncludePending(), 2);
    ASSERT_NE(mill.LevelCounter, nullptr);
    EXPECT_FALSE(mill.LevelCounter->Object().ActiveSelf()) << "no badge at level 0";

    ASSERT_TRUE(NextRound());
    EXPECT_EQ(mill.State(), BuildingState::Working);
    EXPECT_EQ(mill.Level(), 2);
    EXPECT_EQ(mill.LevelsPending(), 0);
    EXPECT_EQ(mill.RewardQuantity(), 3);
    EXPECT_TRUE(mill.LevelCounter->Object().ActiveSelf());
    EXPECT_FALSE(mill.PendingMark->ActiveSelf());
    // Working is final: nothing a refresh sees takes it back.
    Empire()->RefreshNow();
    EXPECT_EQ(mill.State(), BuildingState::Working);
}

TEST_F(BuildingControllerTest, VillageHasSixBuildingsAndNoneBeyond) {
    ASSERT_EQ(Empire()->GetBuildingsNumber(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_NE(Empire()->GetBuilding(i), nullptr) << i;
    EXPECT_EQ(Empire()->GetBuilding(6), nullptr);
    EXPECT_EQ(Empire()->GetBuilding(-1), nullptr);

    // Without abilities, each trigger gives the cancel answer at once and reports no popup.
    for (int i = 0; i < 6; ++i) {
        int cancels = 0, oks = 0;
        BuildingController& b = *Empire()->GetBuilding(i);
        EXPECT_FALSE(b.PreRollAbilityTrigger([&] { ++oks; }, [&] { ++cancels; }));
        EXPECT_FALSE(b.PostRollAbilityTrigger([&] { ++oks; }, [&] { ++cancels; }));
        EXPECT_FALSE(b.PreTokenSelectAbilityTrigger());
        EXPECT_EQ(cancels, 2);
        EXPECT_EQ(oks, 0);
    }
}

// The mark shows only on a working building with ExclamationMarkOn; with FirstUseOnly it goes
// once the building was used this round (and comes back with the next round's reset), with
// FirstUseEver once it was used at all.
TEST_F(BuildingControllerTest, ExclamationMarkFollowsTheUseRules) {
    Plenty();
    BuildingController& fortress = Building("Building_Fortress");
    ASSERT_NE(fortress.ExclamationMark, nullptr);
    fortress.StatusRefresh();
    EXPECT_FALSE(fortress.ExclamationMark->Object().ActiveSelf()) << "unbuilt";
    ASSERT_TRUE(BoxOf("Building_Fortress", 0).TapAction());
    ASSERT_TRUE(BoxOf("Building_Fortress", 1).TapAction());
    EXPECT_FALSE(fortress.ExclamationMark->Object().ActiveSelf()) << "built, not yet working";
    fortress.MakeBuiltWorkingOrApplyLevel();
    ASSERT_TRUE(fortress.IsWorking());

    struct Case {
        bool on, firstUseOnly, firstUseEver;
        bool usedEver, usedThisRound;
        bool shown;
    };
    const Case cases[] = {
        {false, false, false, false, false, false}, {true, false, false, false, false, true},
        {true, false, false, true, true, true},     {true, true, false, true, true, false},
        {true, true, false, true, false, true},     {true, false, true, true, false, false},
        {true, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "on " << c.on << " firstUseOnly " << c.firstUseOnly << " firstUseEver "
                                          << c.firstUseEver << " used " << c.usedEver << "/" << c.usedThisRound);
        fortress.ExclamationMarkOn = c.on;
        fortress.ExclamationMarkOnFirstUseOnly = c.firstUseOnly;
        fortress.ExclamationMarkOnFirstUseEver = c.firstUseEver;
        fortress.UsageReset();
        if (c.usedEver) fortress.UsageIncrease();
        if (!c.usedThisRound) fortress.UsagePerTurnCounterReset();
        fortress.StatusRefresh();
        EXPECT_EQ(fortress.ExclamationMark->Object().ActiveSelf(), c.shown);
    }
}

// A tap opens the building's popup with the content's type (Ok and Cancel), showing its
// name; a second tap while it is open opens nothing; its own button closes it.
TEST_F(BuildingControllerTest, TapOpensThePopupWithTheBuildingsTexts) {
    BuildingController& quarry = Building("Building_Quarry");
    ASSERT_NE(quarry.Popup(), nullptr);
    EXPECT_FALSE(quarry.Popup()->ActiveSelf()) << "hidden until tapped";
    ASSERT_TRUE(OpenPopup(quarry));
    Popup* popup = PopupsManager::ActivePopupIn(engine);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(&popup->Object(), quarry.Popup());
    EXPECT_EQ(popup->ShownType(), PopupType::OkCancel);
    const auto* content = dynamic_cast<const BuildingContent*>(quarry.Content());
    ASSERT_NE(content, nullptr);
    ASSERT_NE(content->BuildingName, nullptr);
    EXPECT_EQ(content->BuildingName->Text(), AppText::Translate(engine, "building_quarry_name"));
    EXPECT_FALSE(Building("Building_Mill").OnTap()) << "one popup at a time";
    EXPECT_TRUE(ClosePopup());
    EXPECT_FALSE(quarry.Popup()->ActiveSelf());
}

// Fingers on the sheet: a tap on a building box pays it and opens nothing (the building's
// own detector takes only taps where its card is the one collider); a tap on the picture
// opens the popup; no tap opens a popup outside the empire-expanding stage.
TEST_F(BuildingControllerTest, FingerTapsPayBoxesAndOpenThePopupOnTheCard) {
    Plenty();
    BuildingController& barn = Building("Building_Barn");
    BuildingBox& box = BoxOf("Building_Barn", 0);
    Camera* camera = Camera::FindFor(barn.Object());
    ASSERT_NE(camera, nullptr);
    camera->screenSize = {1080.0f, 1920.0f};
    auto tap = [&](int finger, Vec3 world) {
        const Vec2 screen = camera->WorldToScreen(world);
        touch.PressDown(finger, screen);
        touch.PressUp(finger, screen);
        Tick();
    };
    tap(1, box.Object().WorldPosition());
    EXPECT_TRUE(box.IsUsed());
    EXPECT_EQ(PopupsManager::ActivePopupIn(engine), nullptr);
    ASSERT_NE(barn.BuildingImage, nullptr);
    tap(2, barn.BuildingImage->Object().WorldPosition());
    ASSERT_NE(PopupsManager::ActivePopupIn(engine), nullptr);
    EXPECT_EQ(&PopupsManager::ActivePopupIn(engine)->Object(), barn.Popup());
    Tick(60);
    ASSERT_TRUE(ClosePopup());

    PeonsSet(0);
    Empire()->RoundNext();
    Tick();
    ASSERT_NE(Empire()->Stage(), EmpireStage::EmpireExpanding);
    tap(3, barn.BuildingImage->Object().WorldPosition());
    EXPECT_EQ(PopupsManager::ActivePopupIn(engine), nullptr);
}

// A saved building whose template the content no longer has is reported and left out; the
// rest of the village comes back under its saved ids and the game plays on.
TEST_F(BuildingControllerTest, ResumeWithoutABuildingsTemplateLeavesItOutWithAWarning) {
    Plenty();
    ASSERT_TRUE(BoxOf("Building_Market", 0).TapAction());
    GameplaySaveData data = game->GenerateSaveData();
    ASSERT_EQ(data.EmpireData.VillageData.Buildings.size(), 6u);
    data.EmpireData.VillageData.Buildings[0].TemplateId = 99;
    const std::int32_t marketBox = BoxOf("Building_Market", 0).ID();
    ASSERT_TRUE(GameSaveFile::Save(GameSaveManager::Of(engine), data));
    game->GameExit(false);
    Log::SetCapture(true);
    Log::ClearCaptured();
    ASSERT_TRUE(game->GameResume());
    const std::string log = Log::Captured();
    Log::SetCapture(false);
    EXPECT_NE(log.find("village: no building template 99 in library 2"), std::string::npos) << log;
    EXPECT_EQ(Empire()->GetBuildingsNumber(), 5);
    EXPECT_EQ(BoxOf("Building_Market", 0).ID(), marketBox);
    EXPECT_TRUE(BoxOf("Building_Market", 0).IsUsed());
    EXPECT_TRUE(EmpireOf(engine).IsUndoPossible()) << "the market's payment is still undoable";
    EmpireOf(engine).CommandUndo();
    EXPECT_FALSE(BoxOf("Building_Market", 0).IsUsed());
}

TEST(BuildingContent, DescriptionFillsTheRewardAndKeepsAnEmptyText) {
    Engine engine;
    EXPECT_EQ(BuildingContent::DescriptionText(engine, "", 3), "");
    EXPECT_EQ(BuildingContent::DescriptionText(engine, "Plain words", 3), "Plain words");
    const std::string filled = BuildingContent::DescriptionText(engine, "Gain {[reward]} wood, {[reward]} times", 4);
    EXPECT_EQ(filled.find("{[reward]}"), std::string::npos) << filled;
    EXPECT_NE(filled.find("4"), std::string::npos) << filled;
}

// The exclamation mark bobs Display around where it stood, AnimAmplitude high.
TEST(BuildingExclamationMark, BobsAroundItsStartPosition) {
    Engine engine;
    SceneObject& mark = engine.CreateObject("Mark");
    SceneObject& display = engine.CreateObject("Display", &mark);
    display.localPosition = {1.0f, 2.0f, 0.0f};
    auto& m = mark.AddComponent<BuildingExclamationMark>();
    m.Display = &display;
    m.AnimAmplitude = 0.5f;
    m.AnimFrequency = 1.0f;  // a quarter period (the top) after one second
    float highest = -1e9f, lowest = 1e9f;
    for (int i = 0; i < 240; ++i) {
        engine.Tick(1.0f / 60.0f);
        highest = std::max(highest, display.WorldPosition().y);
        lowest = std::min(lowest, display.WorldPosition().y);
    }
    EXPECT_NEAR(highest, 2.5f, 0.01f);
    EXPECT_NEAR(lowest, 1.5f, 0.01f);
    m.Turn(false);
    EXPECT_FALSE(mark.ActiveSelf());
    m.Turn(true);
    EXPECT_EQ(m.AnimTimer(), 0.0f) << "restarts each time it shows";
}

}  // namespace
}  // namespace rh::testing_village
