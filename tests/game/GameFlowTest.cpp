#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "game/EmpireController.h"
#include "game/GameController.h"
#include "game/GamePlayController.h"
#include "game/bot/RandomBot.h"
#include "persistence/GameSaveManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/input/TouchLayer.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/storage/TempFolder.h"
#include "shell/GameTypes.h"
#include "shell/StartPanel.h"
#include "treasury/TreasuryController.h"

namespace rh {
namespace {

constexpr float kStep = 1.0f / 60.0f;

/// The shipped content with the start and game scenes loaded as the app loads them, and the
/// save in a fresh folder.
class GameFlowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineTypes(registry);
        RegisterGameTypes(registry);
        content.Load(ROLLHAVEN_TEST_CONTENT, faults);
        content.Templates().LoadScene("Main", engine, &faults);
        content.Templates().LoadScene("Gameplay", engine, &faults);
        ASSERT_TRUE(faults.empty()) << faults.front().ToString();
        GameSaveManager::SetDataFolder(folder.Path());
        game = GamePlayController::Instance();
        ASSERT_NE(game, nullptr);
        game->OnGameSummary.Connect([this](std::int32_t) {
            summaries++;
            saveAtSummary = GameSaveManager::GameSavedExists(false);
        });
    }
    void TearDown() override { GameSaveManager::SetDataFolder({}); }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Tick(kStep);
    }
    EmpireController* Empire() { return GamePlayController::Empire(); }
    /// Records every stage the empire enters from now on.
    void RecordStages() {
        Empire()->OnStageStarted.Connect([this](EmpireStage s) { stages.push_back(s); });
    }

    ComponentRegistry registry;
    ContentLoader content{registry};
    Engine engine;
    TouchLayer& touch = engine.AddSystem<TouchLayer>();
    ContentFaults faults;
    test::TempFolder folder;
    GamePlayController* game = nullptr;
    int summaries = 0;
    bool saveAtSummary = true;
    std::vector<EmpireStage> stages;
};

TEST_F(GameFlowFixture, OneRoundRunsEveryStageInOrderAndSavesInExpanding) {
    game->GameStart(0, 0, false);
    ASSERT_NE(Empire(), nullptr);
    // With no buildings the round runs through to EmpireExpanding within the start.
    EXPECT_EQ(Empire()->Stage(), EmpireStage::EmpireExpanding);
    std::optional<GameplaySaveData> saved;
    ASSERT_TRUE(GameSaveManager::GameLoad(saved));
    EXPECT_EQ(saved->EmpireData.Stage, EmpireStage::EmpireExpanding);
    EXPECT_EQ(saved->GameControlData.GameStage, GameStage::EmpireExpanding);

    RecordStages();
    Empire()->RoundNext();
    Tick(5);
    // The next round has started: its own stages up to EmpireExpanding follow the outro.
    const std::vector<EmpireStage> expected = {EmpireStage::Outro,           EmpireStage::RoundEnding,
                                               EmpireStage::PreRoll,         EmpireStage::DiceRollingStart,
                                               EmpireStage::DiceRollingWaiting, EmpireStage::PostRoll,
                                               EmpireStage::TokenSelecting,  EmpireStage::TokenClaiming,
                                               EmpireStage::EmpireExpanding};
    EXPECT_EQ(stages, expected);
    EXPECT_EQ(game->Round(), 1);
}

TEST_F(GameFlowFixture, LastRoundLeadsToSummaryWithSaveDeletedFirst) {
    game->RoundsTotal = 1;
    game->GameStart(0, 0, false);
    ASSERT_TRUE(GameSaveManager::GameSavedExists(false));
    Empire()->RoundNext();
    Tick(5);
    EXPECT_EQ(summaries, 1);
    EXPECT_FALSE(saveAtSummary);
    EXPECT_EQ(game->Control()->GameStage, GameStage::GameSummary);
    EXPECT_EQ(game->Round(), 0);  // the round number is not advanced past the last
    game->PlayAgainPromptExit();
    Tick(2);
    EXPECT_FALSE(game->Object().ActiveSelf());
    EXPECT_NE(StartPanel::Shown(), nullptr);
}

TEST_F(GameFlowFixture, ResumeOfInitStartsTheSavedRoundAtOnce) {
    game->GameStart(0, 0, false);
    Empire()->RoundNext();
    Tick(5);
    // Saved in Init between rounds: round 1 is about to start.
    GameplaySaveData data = game->GenerateSaveData();
    data.GameControlData.GameStage = GameStage::Init;
    data.GameControlData.RoundNumber = 3;
    ASSERT_TRUE(GameSaveManager::GameSave(data));
    game->GameExit(false);
    Tick();

    ASSERT_TRUE(game->GameResume());
    EXPECT_EQ(game->Control()->GameStage, GameStage::EmpireExpanding);
    EXPECT_EQ(game->Round(), 3);
    EXPECT_EQ(Empire()->Stage(), EmpireStage::EmpireExpanding);
}

TEST_F(GameFlowFixture, TurnEndAsksFirstOnlyWhenGeneralPeonsRemain) {
    struct Case {
        int peons;
        bool answerYes;
        bool asked;
        bool ended;
    };
    for (const Case c : {Case{0, true, false, true}, Case{2, true, true, true}, Case{2, false, true, false}}) {
        SCOPED_TRACE(c.peons);
        game->GameStart(0, 0, false);
        EmpireController* e = Empire();
        e->Treasury->ResetPeonsResourcesDiscountsBlueprints();
        e->Treasury->PeonGain(c.peons, false, PeonAction::Unspecified);
        // Action-limited peons never call for the confirmation.
        e->Treasury->PeonGain(3, false, PeonAction::Harvest);
        bool asked = false;
        e->TurnEndConfirmationPopup = [&](std::function<void()> yes, std::function<void()> no) {
            asked = true;
            (c.answerYes ? yes : no)();
        };
        e->RoundNext();
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(e->StageIsDone(), c.ended);
        game->GameExit(false);
        Tick();
    }
}

TEST_F(GameFlowFixture, TouchRelayDropsFingersOverUiAndOutsideExpanding) {
    int relayed = 0;
    const int id = GamePlayController::OnFingerTap().Connect([&](const Finger&) { ++relayed; });
    bool overUi = false;
    touch.uiHitTest = [&](Vec2) { return overUi; };
    auto tap = [&] {
        touch.PressDown(1, {100, 100});
        touch.PressUp(1, {100, 100});
        Tick();
    };
    tap();  // no game: no empire
    game->GameStart(0, 0, false);
    ASSERT_EQ(Empire()->Stage(), EmpireStage::EmpireExpanding);
    tap();
    EXPECT_EQ(relayed, 1);
    overUi = true;
    tap();
    EXPECT_EQ(relayed, 1);
    overUi = false;
    Empire()->RoundNext();
    Tick();  // in the outro now
    ASSERT_NE(Empire()->Stage(), EmpireStage::EmpireExpanding);
    touch.PressDown(1, {100, 100});
    touch.PressUp(1, {100, 100});
    engine.Tick(kStep);
    EXPECT_EQ(relayed, 1);
    GamePlayController::OnFingerTap().Disconnect(id);
}

TEST_F(GameFlowFixture, FailedResumeKeepsTheFileAsideAndShowsTheMenu) {
    {
        std::ofstream broken(GameSaveManager::GameSavePath());
        broken << "{ not a save";
    }
    Log::SetCapture(true);
    Log::ClearCaptured();
    GameController* menu = GameController::Instance();
    ASSERT_NE(menu, nullptr);
    int failures = 0;
    menu->OnResumeFailed.Connect([&] { ++failures; });
    menu->GameResume();
    EXPECT_NE(Log::Captured().find("game loading failed"), std::string::npos);
    Log::SetCapture(false);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(std::filesystem::exists(GameSaveManager::GameSavePath()));
    EXPECT_TRUE(std::filesystem::exists(GameSaveManager::GameSavePath().string() + GameSaveManager::kBrokenSuffix));
    EXPECT_NE(StartPanel::Shown(), nullptr);
    EXPECT_FALSE(game->Object().ActiveSelf());
}

TEST_F(GameFlowFixture, BotStoppedAtAnyActionCountResumesAndFinishes) {
    GamePlayController::instantRollEnabled = true;
    for (int stopAfter : {0, 1, 3, 7}) {
        SCOPED_TRACE(stopAfter);
        BotOptions first;
        first.seed = 11;
        first.maxActions = stopAfter;
        auto stopped = RandomBot(engine).Run(first);
        ASSERT_EQ(stopped.size(), 1u);
        EXPECT_TRUE(stopped[0].stopped);
        EXPECT_TRUE(GameSaveManager::GameSavedExists(true));

        BotOptions rest;
        rest.seed = 11;
        rest.resume = true;
        auto finished = RandomBot(engine).Run(rest);
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_TRUE(finished[0].finished);
        EXPECT_FALSE(finished[0].stopped);
        EXPECT_EQ(finished[0].rounds, game->RoundsTotal);
        EXPECT_FALSE(GameSaveManager::GameSavedExists(false));
    }
    GamePlayController::instantRollEnabled = false;
}

TEST_F(GameFlowFixture, BotRunsReplayWithTheSameSeed) {
    BotOptions options;
    options.games = 3;
    options.seed = 5;
    auto a = RandomBot(engine).Run(options);
    auto b = RandomBot(engine).Run(options);
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(RandomBot::FormatGame(1, a[i]), RandomBot::FormatGame(1, b[i]));
}

}  // namespace
}  // namespace rh
