#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "game/GameSaveFile.h"
#include "game/EmpireController.h"
#include "game/GamePlayController.h"
#include "game/GameSummaryPopup.h"
#include "persistence/AppSettings.h"
#include "game/ShippedGameLoader.h"
#include "persistence/GameSaveManager.h"
#include "platform/input/TouchLayer.h"
#include "platform/physics/DicePhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Timers.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPointer.h"
#include "village/BuildingController.h"
#include "platform/tween/TweenRunner.h"
#include "sheet/InnerBox.h"
#include "shell/FadeImage.h"
#include "shell/PopupsManager.h"
#include "treasury/TreasuryController.h"
#include "tutorial/GameTutorialController.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPopup.h"

namespace rh {
namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kPatience = 900;

/// The shipped game with its tutorial, played as a player reads: every tutorial page is paged
/// through once it is up, the roller closed, the first allowed token taken and claimed.
class TutorialGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        faults = test::LoadShippedGame(registry, content, engine);
        ASSERT_TRUE(faults.empty()) << faults.front().ToString();
        saves.emplace(engine, folder.Path());
        game = GamePlayController::Instance(engine);
        ASSERT_NE(game, nullptr);
        tutorial = TutorialController::Instance(engine);
        ASSERT_NE(tutorial, nullptr);
    }
    void TearDown() override { saves.reset(); }

    EmpireController* Empire() { return GamePlayController::Empire(engine); }
    bool InExpanding() {
        return Empire() && Empire()->Stage() == EmpireStage::EmpireExpanding && !Empire()->StageIsDone() &&
               !FadeImage::Instance(engine)->IsFading() && !tutorial->VisibleObject->ActiveSelf();
    }
    bool TickUntil(const std::function<bool()>& done) {
        for (int i = 0; i < kPatience; ++i) {
            if (done()) return true;
            engine.Tick(kStep);
        }
        return done();
    }
    /// Plays on to the expansion stage with no tutorial page up; the pages read on the way.
    bool ReachExpanding(std::vector<std::string>* read = nullptr) {
        return TickUntil([&] {
            if (InExpanding()) return true;
            if (tutorial->IsPopupShown()) {
                if (read) read->push_back(tutorial->TutorialPopup->PageTerm());
                tutorial->TutorialPopup->PageNextOrClose();
                return false;
            }
            if (tutorial->VisibleObject->ActiveSelf()) return false;  // a page waits its delay
            RollerController* roller = game->RollerController;
            if (roller && roller->ButtonClose && roller->ButtonClose->Object().ActiveInHierarchy() &&
                !FadeImage::Instance(engine)->IsFading())
                roller->ButtonClose->Click();
            Popup* popup = PopupsManager::ActivePopupIn(engine);
            if (!TakeFirstOpenToken(popup)) test::ClaimShownToken(popup);
            return false;
        });
    }
    /// Takes the first token the selection lets the player select: true when it answered.
    static bool TakeFirstOpenToken(Popup* popup) {
        auto* selection = dynamic_cast<TokensSelectingPopup*>(popup);
        if (!selection || !selection->IsVisible() || !selection->ButtonClose || selection->IsMulti() ||
            !selection->TokensSelector)
            return false;
        for (SelectableItem* item : selection->TokensSelector->Items())
            if (item->Toggle && item->Toggle->IsInteractable()) {
                item->Toggle->SetIsOn(true);
                break;
            }
        selection->ButtonClose->Click();
        return true;
    }
    /// A finger down and up on the world point, through the touch layer.
    void TapAt(const SceneObject& target) {
        Camera* camera = Camera::FindFor(target);
        ASSERT_NE(camera, nullptr);
        camera->screenSize = {1080.0f, 1920.0f};
        const Vec2 at = camera->WorldToScreen(target.WorldPosition());
        touch.PressDown(1, at);
        engine.Tick(kStep);
        touch.PressUp(1, at);
        engine.Tick(kStep);
    }

    ComponentRegistry registry;
    ContentLoader content{registry};
    Engine engine;
    TouchLayer& touch = engine.AddSystem<TouchLayer>();
    Timers& timers = engine.AddSystem<Timers>(engine);
    TweenRunner& tweens = engine.AddSystem<TweenRunner>(engine);
    DicePhysicsSystem& physics = engine.AddSystem<DicePhysicsSystem>();
    ContentFaults faults;
    test::TempFolder folder;
    std::optional<GameSaveManager> saves;
    GamePlayController* game = nullptr;
    TutorialController* tutorial = nullptr;
};

// The first round of the tutorial game: the scripted roll raises the first step and its pages
// show over the game, the token step and the claiming step follow, and the save holds the step.
TEST_F(TutorialGameTest, TheFirstRoundWalksThroughItsStepsAndTheSaveKeepsThem) {
    game->GameStart(0, 0, true);
    std::vector<std::string> read;
    ASSERT_TRUE(ReachExpanding(&read));
    EXPECT_EQ(game->GameTutorialCurrentStep(), 2);
    ASSERT_GE(read.size(), 3u);
    EXPECT_EQ(read.front(), "tutorial_step_0_0");
    EXPECT_NE(std::find(read.begin(), read.end(), "tutorial_step_1_0"), read.end());
    EXPECT_EQ(read.back(), "tutorial_step_2_0");
    std::optional<GameplaySaveData> saved;
    ASSERT_TRUE(GameSaveFile::Load(GameSaveManager::Of(engine), saved) && saved);
    EXPECT_TRUE(saved->GameTutirialData.isTutorialEnabled);
    EXPECT_EQ(saved->GameTutirialData.currentStep, 2);

    // A resume goes on at the same step with the same locks.
    const bool turnEndOpen = game->GameTurnEndIsActive();
    ASSERT_TRUE(game->GameResume());
    EXPECT_TRUE(game->GameTutorialIsEnabled());
    EXPECT_EQ(game->GameTutorialCurrentStep(), 2);
    EXPECT_EQ(game->GameTurnEndIsActive(), turnEndOpen);
}

// A tap through the touch layer on a construction box the script keeps closed (the first
// building is the lesson at step 2) does nothing; the same tap pays it once the script has
// opened it.
TEST_F(TutorialGameTest, ATapOnALockedBoxDoesNothingUntilTheScriptOpensIt) {
    game->GameStart(0, 0, true);
    ASSERT_TRUE(ReachExpanding());
    ASSERT_EQ(game->GameTutorialCurrentStep(), 2);
    GameTutorialController& state = game->Tutorial();
    auto at = [&](int step) {
        state.Restore({true, step});
        Empire()->RefreshNow();
    };
    // A box a player could pay were it open: eligible at step 3.
    at(3);
    InnerBox* box = nullptr;
    for (InnerBox* b : Empire()->Object().GetComponentsInChildren<InnerBox>(false))
        if (b->IsConstructionPart() && b->IsEgible() && !box) box = b;
    ASSERT_NE(box, nullptr);
    at(2);
    EXPECT_FALSE(box->IsEgible());
    const std::int32_t peons = Empire()->Treasury->Peons();
    TapAt(box->Object());
    EXPECT_FALSE(box->IsUsed());
    EXPECT_EQ(Empire()->Treasury->Peons(), peons);

    at(3);
    TapAt(box->Object());
    EXPECT_TRUE(box->IsUsed()) << "the same tap pays the box once the script opens it";
    EXPECT_LT(Empire()->Treasury->Peons(), peons);
}

// The storages stay shut until the script opens them as a whole: a press through the UI on the
// fortress's first storage box, open at step 23 by its own list, pays nothing while the
// storages' list leaves that step out, and pays the box once the list holds it.
TEST_F(TutorialGameTest, APressOnALockedStoragePaysNothingUntilTheScriptOpensTheStorages) {
    game->GameStart(0, 0, true);
    ASSERT_TRUE(ReachExpanding());  // the first roll: a stone, a wood, three workers
    GameTutorialController& state = game->Tutorial();
    state.BuildingStorageUnlockedInSteps = {22, 24};
    state.Restore({true, 23});
    Empire()->RefreshNow();
    BuildingController* fortress = nullptr;
    for (BuildingController* b : Empire()->Object().GetComponentsInChildren<BuildingController>())
        if (b->Object().Name() == "Building_Fortress(Clone)") fortress = b;
    ASSERT_NE(fortress, nullptr);
    ASSERT_TRUE(fortress->OnTap());
    Popup* popup = nullptr;
    ASSERT_TRUE(TickUntil([&] { return (popup = PopupsManager::ActivePopupIn(engine)) && popup->IsVisible(); }));
    InnerBox* box = nullptr;
    for (InnerBox* b : popup->Object().GetComponentsInChildren<InnerBox>())
        if (!box && b->TapButton) box = b;
    ASSERT_NE(box, nullptr);
    const auto* rect = box->TapButton->Object().GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    UiPointer pointer(engine);
    auto press = [&] {
        const Vec2 at = rect->CanvasRect().Center();
        pointer.Down(1, at);
        engine.Tick(kStep);
        pointer.Up(1, at);
        engine.Tick(kStep);
    };
    const std::int32_t peons = Empire()->Treasury->Peons();
    EXPECT_FALSE(box->IsEgible());
    press();
    EXPECT_FALSE(box->IsUsed());
    EXPECT_EQ(Empire()->Treasury->Peons(), peons);

    state.BuildingStorageUnlockedInSteps = {22, 23, 24};
    Empire()->RefreshNow();
    EXPECT_TRUE(box->IsEgible());
    press();
    EXPECT_TRUE(box->IsUsed());
    EXPECT_EQ(Empire()->Treasury->Peons(), peons - box->Peons);
}

// The game summary shows its menu hint the first time only; a settings reset shows it again.
TEST_F(TutorialGameTest, TheSummaryShowsItsHintOnceUntilTheSettingsAreReset) {
    AppSettings::Config config;
    config.menuHintsCount = tutorial->StepsInformations.size();
    AppSettings settings(nullptr, config);
    settings.Start();
    engine.Services().Provide<AppSettings>(&settings);
    GameSummaryPopup* summary = game->SummaryPopup();
    ASSERT_NE(summary, nullptr);
    std::vector<std::string> read;
    auto openSummary = [&] {
        read.clear();
        summary->Activate(10, 20, 1, {}, {});
        TickUntil([&] {
            if (tutorial->IsPopupShown()) {
                read.push_back(tutorial->TutorialPopup->PageTerm());
                tutorial->TutorialPopup->PageNextOrClose();
            }
            return summary->IsVisible() && !tutorial->VisibleObject->ActiveSelf();
        });
        if (PopupsManager* manager = PopupsManager::Instance(engine)) manager->CloseTopMostPopup(true);
        TickUntil([&] { return !summary->Object().ActiveSelf(); });
    };
    openSummary();
    EXPECT_EQ(read, (std::vector<std::string>{"tutorial_hint_8_0", "tutorial_hint_8_1"}));
    openSummary();
    EXPECT_TRUE(read.empty()) << "seen once";
    settings.TutorialResetCompletion();
    openSummary();
    EXPECT_EQ(read.size(), 2u);
    engine.Services().Withdraw<AppSettings>(&settings);
}

}  // namespace
}  // namespace rh
