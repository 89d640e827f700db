#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

#include "game/ShippedGameLoader.h"
#include "dice/DiceResource.h"
#include "dice/DiceWorker.h"
#include "dice/RollerController.h"
#include "game/EmpireController.h"
#include "game/GameController.h"
#include "game/GameConfig.h"
#include "game/GamePlayController.h"
#include "game/ButtonTurnEnd.h"
#include "game/Counter.h"
#include "game/GameSummaryPopup.h"
#include "game/SaveFailedNotice.h"
#include "game/HudController.h"
#include "game/bot/RandomBot.h"
#include "game/GameSaveFile.h"
#include "persistence/GameSaveManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/input/TouchLayer.h"
#include "platform/log/Log.h"
#include "platform/physics/DicePhysicsSystem.h"
#include "platform/scene/Engine.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Timers.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shell/TouchRelay.h"
#include "shell/FadeImage.h"
#include "game/GameTypes.h"
#include "shell/PopupsManager.h"
#include "shell/MainMenu.h"
#include "shell/TextSetter.h"
#include "treasury/Resource.h"
#include "treasury/TreasuryController.h"

namespace rh {
namespace {

constexpr float kStep = 1.0f / 60.0f;

/// Frames after which a wait in these tests counts as stuck: 10 s of game time at 60 frames
/// a second, far beyond any fade or popup animation of the content.
constexpr int kPatience = 600;

/// The shipped content with the start and game scenes loaded as the app loads them (the
/// popups and fade layers included, with the app's tween and timer systems), and the save in
/// a fresh folder.
class GameFlowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        faults = test::LoadShippedGame(registry, content, engine);
        ASSERT_TRUE(faults.empty()) << faults.front().ToString();
        saves.emplace(engine, folder.Path());
        game = GamePlayController::Instance(engine);
        ASSERT_NE(game, nullptr);
        game->OnGameSummary.Connect([this](std::int32_t) {
            summaries++;
            saveAtSummary = GameSaveManager::Of(engine).GameSavedExists();
        });
    }
    void TearDown() override { saves.reset(); }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Tick(kStep);
    }
    /// Ticks until done() holds; false when it never does within kPatience frames.
    bool TickUntil(const std::function<bool()>& done) {
        for (int i = 0; i < kPatience; ++i) {
            if (done()) return true;
            engine.Tick(kStep);
        }
        return done();
    }
    /// The roller's Close, once the dice are read and the screen is clear; nullptr before.
    Button* RollerCloseShown() {
        RollerController* roller = game->RollerController;
        if (!roller || !roller->ButtonClose || !roller->ButtonClose->Object().ActiveInHierarchy()) return nullptr;
        return FadeImage::Instance(engine)->IsFading() ? nullptr : roller->ButtonClose;
    }
    /// Plays on to the empire-expanding stage, closing the roller, taking the first favor
    /// tokens offered and claiming the auto-use ones as the player does.
    bool ReachExpanding() {
        return TickUntil([&] {
            if (InExpanding()) return true;
            if (Button* close = RollerCloseShown()) close->Click();
            Popup* popup = PopupsManager::ActivePopupIn(engine);
            if (!test::TakeFirstTokens(popup)) test::ClaimShownToken(popup);
            return false;
        });
    }
    /// Plays on (closing the roller) until the round's token selection has come in.
    bool ReachTokenSelection() {
        return TickUntil([&] {
            Popup* popup = PopupsManager::ActivePopupIn(engine);
            if (Empire() && Empire()->Stage() == EmpireStage::TokenSelecting && popup && popup->IsVisible() &&
                !FadeImage::Instance(engine)->IsFading())
                return true;
            if (Button* close = RollerCloseShown()) close->Click();
            return false;
        });
    }
    /// The HUD's turn-end button, pressed as the player does: it must be shown and usable.
    void PressTurnEnd() {
        ASSERT_NE(game->HudController, nullptr);
        ASSERT_TRUE(game->HudController->Object().ActiveInHierarchy());
        auto* turnEnd = game->HudController->Object().GetComponentInChildren<ButtonTurnEnd>();
        ASSERT_NE(turnEnd, nullptr);
        Button* button = turnEnd->Target ? turnEnd->Target : turnEnd->GetComponent<Button>();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsActiveAndEnabled() && button->IsInteractable());
        button->Click();
    }
    bool InExpanding() {
        return Empire() && Empire()->Stage() == EmpireStage::EmpireExpanding && !Empire()->StageIsDone();
    }
    /// The popup shown now, once it has come in.
    Popup* VisiblePopup() {
        Popup* p = PopupsManager::ActivePopupIn(engine);
        return p && p->IsVisible() ? p : nullptr;
    }
    /// The popup of one of the popups layer's objects (TurnEndConfirmationPopup and so on).
    static Popup* PopupOf(SceneObject* object) { return object ? object->GetComponent<Popup>() : nullptr; }
    /// Presses an answer as the player does, once the popup is in.
    void Press(Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(TickUntil([&] { return VisiblePopup() != nullptr; }));
        ASSERT_TRUE(button->Object().ActiveInHierarchy());
        button->Click();
    }
    EmpireController* Empire() { return GamePlayController::Empire(engine); }
    /// Records every stage the empire enters from now on.
    void RecordStages() {
        Empire()->OnStageStarted.Connect([this](EmpireStage s) { stages.push_back(s); });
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
    int summaries = 0;
    bool saveAtSummary = true;
    std::vector<EmpireStage> stages;
};

TEST_F(GameFlowFixture, OneRoundRunsEveryStageInOrderAndSavesInExpanding) {
    game->GameStart(0, 0, false);
    ASSERT_NE(Empire(), nullptr);
    // The roll's fade out and the stages' fades in pass before the player can act.
    ASSERT_TRUE(ReachExpanding());
    EXPECT_FALSE(FadeImage::Instance(engine)->IsOpaque());
    std::optional<GameplaySaveData> saved;
    ASSERT_TRUE(GameSaveFile::Load(GameSaveManager::Of(engine), saved));
    EXPECT_EQ(saved->EmpireData.Stage, EmpireStage::EmpireExpanding);
    EXPECT_EQ(saved->GameControlData.GameStage, GameStage::EmpireExpanding);

    RecordStages();
    Empire()->Treasury->ResetPeonsResourcesDiscountsBlueprints();  // no confirmation asked
    PressTurnEnd();
    ASSERT_TRUE(TickUntil([&] { return game->Round() == 1; }));
    ASSERT_TRUE(ReachExpanding());
    // The next round has started: its own stages up to EmpireExpanding follow the outro, the
    // pre-roll and post-roll stages once per building (none of the shipped ones has an ability
    // to use, so each visit ends at once).
    const int buildings = Empire()->GetBuildingsNumber();
    ASSERT_GT(buildings, 0);
    std::vector<EmpireStage> expected = {EmpireStage::Outro, EmpireStage::RoundEnding};
    expected.insert(expected.end(), static_cast<std::size_t>(buildings), EmpireStage::PreRoll);
    expected.insert(expected.end(), {EmpireStage::DiceRollingStart, EmpireStage::DiceRollingWaiting});
    expected.insert(expected.end(), static_cast<std::size_t>(buildings), EmpireStage::PostRoll);
    expected.insert(expected.end(), {EmpireStage::TokenSelecting, EmpireStage::TokenClaiming, EmpireStage::EmpireExpanding});
    EXPECT_EQ(stages, expected);
}

TEST_F(GameFlowFixture, TurnEndAsksFirstOnlyWhenGeneralPeonsRemain) {
    PopupsManager* popups = PopupsManager::Instance(engine);
    ASSERT_NE(popups, nullptr);
    Popup* confirmation = PopupOf(popups->TurnEndConfirmationPopup);
    ASSERT_NE(confirmation, nullptr);
    struct Case {
        int peons;
        bool pressYes;
        bool asked;
        bool ended;
    };
    for (const Case c : {Case{0, true, false, true}, Case{2, true, true, true}, Case{2, false, true, false}}) {
        SCOPED_TRACE(::testing::Message() << c.peons << " peons, yes " << c.pressYes);
        game->GameStart(0, 0, false);
        ASSERT_TRUE(ReachExpanding());
        EmpireController* e = Empire();
        e->Treasury->ResetPeonsResourcesDiscountsBlueprints();
        e->Treasury->PeonGain(c.peons, false, PeonAction::Unspecified);
        // Action-limited peons never call for the confirmation.
        e->Treasury->PeonGain(3, false, PeonAction::Harvest);
        PressTurnEnd();
        EXPECT_EQ(PopupsManager::ActivePopupIn(engine) == confirmation, c.asked);
        if (c.asked) {
            EXPECT_FALSE(e->StageIsDone());  // nothing ends before the answer
            Press(c.pressYes ? confirmation->ButtonYes : confirmation->ButtonNo);
            // The answer runs once the popup has gone out.
            ASSERT_TRUE(TickUntil([&] { return !confirmation->Object().ActiveSelf(); }));
            if (!c.ended) {
                Tick(5);
                EXPECT_EQ(e->Stage(), EmpireStage::EmpireExpanding);
            }
        }
        EXPECT_EQ(e->Stage() != EmpireStage::EmpireExpanding || e->StageIsDone(), c.ended);
        game->GameExit(false);
        Tick();
    }
}

TEST_F(GameFlowFixture, LastRoundShowsTheSummaryWithItsStarsAndExitGoesToTheMenu) {
    game->RoundsTotal = 1;
    game->GameStart(0, 0, false);
    ASSERT_TRUE(ReachExpanding());
    ASSERT_TRUE(GameSaveManager::Of(engine).GameSavedExists());
    Empire()->Treasury->ResetPeonsResourcesDiscountsBlueprints();
    Empire()->Treasury->VPGain(65, false);
    PressTurnEnd();
    GameSummaryPopup* summary = game->SummaryPopup();
    ASSERT_NE(summary, nullptr);
    ASSERT_TRUE(TickUntil([&] { return VisiblePopup() == summary && !FadeImage::Instance(engine)->IsFading(); }));
    EXPECT_EQ(summaries, 1);
    EXPECT_FALSE(saveAtSummary);  // deleted before the summary is shown
    EXPECT_FALSE(FadeImage::Instance(engine)->IsOpaque());
    EXPECT_EQ(game->Control()->GameStage, GameStage::GameSummary);
    EXPECT_EQ(game->Round(), 0);  // the round number is not advanced past the last
    // 65 points pass the thresholds 40 and 60 of the shipped configuration, not 80.
    ASSERT_NE(GameConfig::Instance(engine), nullptr);
    ASSERT_EQ(GameConfig::Instance(engine)->GetStars(65), 2);
    ASSERT_EQ(summary->Stars.size(), 3u);
    EXPECT_EQ(summary->Stars[0]->GetColor(), summary->StarActiveColor);
    EXPECT_EQ(summary->Stars[1]->GetColor(), summary->StarActiveColor);
    EXPECT_EQ(summary->Stars[2]->GetColor(), summary->StarInactiveColor);
    EXPECT_NE(summary->ScoreLabel->Text().find("65"), std::string::npos);
    EXPECT_EQ(game->InterimHighScore(0), 65);

    Press(summary->ButtonNo);
    // Out through a fade: the game is left when the screen is dark, then it clears again.
    ASSERT_TRUE(TickUntil([&] { return !game->Object().ActiveSelf(); }));
    ASSERT_TRUE(TickUntil([&] { return !FadeImage::Instance(engine)->IsFading(); }));
    EXPECT_FALSE(game->Object().ActiveSelf());
    EXPECT_EQ(GamePlayController::Empire(engine), nullptr);
    EXPECT_FALSE(FadeImage::Instance(engine)->IsOpaque());
}

TEST_F(GameFlowFixture, PlayAgainStartsTheSameSetAndTheNextSummaryShowsTheHighScore) {
    game->RoundsTotal = 1;
    GameSummaryPopup* summary = game->SummaryPopup();
    ASSERT_NE(summary, nullptr);
    auto playToSummary = [&](int vp) {
        ASSERT_TRUE(ReachExpanding());
        Empire()->Treasury->ResetPeonsResourcesDiscountsBlueprints();
        Empire()->Treasury->VPGain(vp, false);
        PressTurnEnd();
        ASSERT_TRUE(TickUntil([&] { return VisiblePopup() == summary; }));
    };
    game->GameStart(0, 0, false);
    playToSummary(50);
    Press(summary->ButtonYes);
    // A new game of the same set at round 0, without the menu.
    ASSERT_TRUE(ReachExpanding());
    EXPECT_EQ(game->Round(), 0);
    EXPECT_EQ(Empire()->Treasury->VictoryPoints(), 0);
    EXPECT_EQ(summaries, 1);  // the old summary's process ended with its game
    playToSummary(30);
    EXPECT_EQ(summaries, 2);
    // The second game stays under the first one's 50: the high score line names it.
    EXPECT_NE(summary->HighScoreLabel->Text().find("50"), std::string::npos);
    EXPECT_EQ(summary->Stars[0]->GetColor(), summary->StarInactiveColor);
    EXPECT_EQ(game->InterimHighScore(0), 50);
}

TEST_F(GameFlowFixture, ResumeOfInitStartsTheSavedRoundAtOnce) {
    game->GameStart(0, 0, false);
    ASSERT_TRUE(ReachExpanding());
    // Saved in Init between rounds: round 3 is about to start.
    GameplaySaveData data = game->GenerateSaveData();
    data.GameControlData.GameStage = GameStage::Init;
    data.GameControlData.RoundNumber = 3;
    ASSERT_TRUE(GameSaveFile::Save(GameSaveManager::Of(engine), data));
    game->GameExit(false);
    Tick();

    ASSERT_TRUE(game->GameResume());
    EXPECT_EQ(game->Control()->GameStage, GameStage::EmpireExpanding);
    EXPECT_EQ(game->Round(), 3);
    ASSERT_TRUE(ReachExpanding());
}

TEST_F(GameFlowFixture, TouchRelayDropsFingersOverUiAndOutsideExpanding) {
    int relayed = 0;
    const int id = TouchRelay::Of(engine).OnFingerTap.Connect([&](const Finger&) { ++relayed; });
    bool overUi = false;
    touch.uiHitTest = [&](Vec2) { return overUi; };
    auto tap = [&] {
        touch.PressDown(1, {100, 100});
        touch.PressUp(1, {100, 100});
        Tick();
    };
    tap();  // no game: no empire
    game->GameStart(0, 0, false);
    ASSERT_TRUE(ReachExpanding());
    tap();
    EXPECT_EQ(relayed, 1);
    overUi = true;
    tap();
    EXPECT_EQ(relayed, 1);
    overUi = false;
    Empire()->Treasury->ResetPeonsResourcesDiscountsBlueprints();
    PressTurnEnd();
    Tick();  // in the outro now
    ASSERT_NE(Empire()->Stage(), EmpireStage::EmpireExpanding);
    touch.PressDown(1, {100, 100});
    touch.PressUp(1, {100, 100});
    engine.Tick(kStep);
    EXPECT_EQ(relayed, 1);
    TouchRelay::Of(engine).OnFingerTap.Disconnect(id);
}

TEST_F(GameFlowFixture, ASaveWithAFieldOutOfRangeIsRefusedAndKeptAside) {
    game->GameStart(0, 0, false);
    ASSERT_TRUE(ReachExpanding());
    const std::string good = GameSaveFile::Serialize(game->GenerateSaveData());
    game->GameExit(false);
    Tick();
    struct Case {
        const char* what;
        std::function<void(GameplaySaveData&)> spoil;
    };
    const Case cases[] = {
        {"EmpireData.Stage", [](GameplaySaveData& d) { d.EmpireData.Stage = static_cast<EmpireStage>(77); }},
        {"EmpireData.Stage", [](GameplaySaveData& d) { d.EmpireData.Stage = static_cast<EmpireStage>(-1); }},
        {"GameControlData.GameStage",
         [](GameplaySaveData& d) { d.GameControlData.GameStage = static_cast<GameStage>(99); }},
        {"GameControlData.GameStage",
         [](GameplaySaveData& d) { d.GameControlData.GameStage = static_cast<GameStage>(-1); }},
        {"GameControlData.RoundNumber", [this](GameplaySaveData& d) { d.GameControlData.RoundNumber = game->RoundsTotal; }},
        {"GameControlData.RoundNumber", [](GameplaySaveData& d) { d.GameControlData.RoundNumber = 1000000; }},
        {"GameControlData.RoundNumber", [](GameplaySaveData& d) { d.GameControlData.RoundNumber = -1; }},
        {"EmpireData.StageSubStep", [](GameplaySaveData& d) {
             d.EmpireData.StageSubStep = static_cast<std::int32_t>(d.EmpireData.VillageData.Buildings.size()) + 1;
         }},
        {"EmpireData.StageSubStep", [](GameplaySaveData& d) { d.EmpireData.StageSubStep = -1; }},
        {"EmpireData.VillageSetId", [](GameplaySaveData& d) { d.EmpireData.VillageSetId = 42; }},
        {"EmpireData.TreasuryData.Peons", [](GameplaySaveData& d) { d.EmpireData.TreasuryData.Peons = -3; }},
        {"EmpireData.VillageData.Buildings[0].State",
         [](GameplaySaveData& d) { d.EmpireData.VillageData.Buildings[0].State = 3; }},
        {"EmpireData.DiceResource", [](GameplaySaveData& d) {
             d.EmpireData.DiceResource.assign(4, DiceResource{});
         }},
        {"EmpireData.DiceWorker[0].RolledFace", [](GameplaySaveData& d) {
             d.EmpireData.DiceWorker.assign(1, DiceWorker{});
             d.EmpireData.DiceWorker[0].RolledFace = 6;
         }},
        {"DiceRollerData.Stage", [](GameplaySaveData& d) { d.DiceRollerData.Stage = static_cast<RollerControllerStage>(5); }},
    };
    Log::SetCapture(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameplaySaveData bad = GameSaveFile::Deserialize(good);
        ASSERT_FALSE(bad.EmpireData.VillageData.Buildings.empty());
        c.spoil(bad);
        ASSERT_TRUE(GameSaveFile::Save(GameSaveManager::Of(engine), bad));
        Log::ClearCaptured();
        EXPECT_FALSE(game->GameResume());
        EXPECT_NE(Log::Captured().find(std::string("Unable to load game: ") + c.what + ": "), std::string::npos)
            << Log::Captured();
        EXPECT_NE(Log::Captured().find("game loading failed"), std::string::npos);
        EXPECT_FALSE(game->Object().ActiveSelf()) << "no game runs";
        Tick();
    }
    Log::SetCapture(false);
    // The save as it was resumes: only the spoilt fields were refused.
    ASSERT_TRUE(GameSaveFile::Save(GameSaveManager::Of(engine), GameSaveFile::Deserialize(good)));
    ASSERT_TRUE(game->GameResume());
    EXPECT_TRUE(ReachExpanding());
}

TEST_F(GameFlowFixture, ASaveThatCannotBeResumedIsKeptAsideAndThePopupSaysWhy) {
    game->GameStart(0, 0, false);
    ASSERT_TRUE(ReachExpanding());
    const std::string good = GameSaveFile::Serialize(game->GenerateSaveData());
    game->GameExit(false);
    Tick();
    GameController* menu = GameController::Instance(engine);
    int failures = 0;
    menu->OnResumeFailed.Connect([&] { ++failures; });
    struct Case {
        const char* what;
        std::function<void(GameplaySaveData&)> spoil;
        const char* aside;
        const char* term;
    };
    const Case cases[] = {
        {"a stage out of range", [](GameplaySaveData& d) { d.EmpireData.Stage = static_cast<EmpireStage>(77); },
         "auto.sav.broken", "resume_failed_text"},
        {"another version", [](GameplaySaveData& d) { d.Version += 1; }, "auto.sav.broken.1", "resume_version_text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameplaySaveData bad = GameSaveFile::Deserialize(good);
        c.spoil(bad);
        ASSERT_TRUE(GameSaveFile::Save(GameSaveManager::Of(engine), bad));
        const std::string bytes = GameSaveFile::Serialize(bad);
        const int before = failures;
        menu->GameResume();
        ASSERT_TRUE(TickUntil([&] { return failures > before; }));
        EXPECT_FALSE(std::filesystem::exists(GameSaveManager::Of(engine).GameSavePath()));
        std::ifstream aside(GameSaveManager::Of(engine).DataFolder() / c.aside);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), bytes) << "kept whole";
        Popup* told = PopupOf(menu->ResumeFailedPopup());
        ASSERT_NE(told, nullptr);
        SceneObject* body = told->Object().FindChild("Body");
        ASSERT_NE(body, nullptr);
        ASSERT_NE(body->GetComponent<TextSetter>(), nullptr);
        EXPECT_EQ(body->GetComponent<TextSetter>()->Term, c.term);
        ASSERT_TRUE(TickUntil([&] { return VisiblePopup() == told && !FadeImage::Instance(engine)->IsFading(); }));
        Press(told->ButtonOk);
        ASSERT_TRUE(TickUntil([&] { return PopupsManager::ActivePopupIn(engine) == nullptr; }));
    }
}

TEST_F(GameFlowFixture, ASaveThatFailsIsToldOncePerGameAndPlayGoesOn) {
    // A data folder that is a plain file: no write can succeed, not even as root.
    const std::filesystem::path notAFolder = folder.Path() / "not-a-folder";
    std::ofstream(notAFolder) << "x";
    saves.emplace(engine, notAFolder);
    SaveFailedNotice* notice = SaveFailedNotice::Find(*game);
    ASSERT_NE(notice, nullptr);
    ASSERT_FALSE(notice->IsShown());
    for (int game_ = 0; game_ < 2; ++game_) {
        SCOPED_TRACE(game_);
        game->GameStart(0, 0, false);
        // The write fails on the writer thread, which a busy machine may run later than any
        // number of quick frames: each frame waits for it, as the app does before a resume.
        ASSERT_TRUE(TickUntil([&] {
            GameSaveManager::Of(engine).Flush();
            return notice->IsShown();
        })) << "told at the first failed save";
        EXPECT_EQ(notice->ShownTerm(), "save_failed_not_writable");
        EXPECT_EQ(GameSaveManager::Of(engine).LastSaveFailure(), GameSaveFailure::NotWritable);
        ASSERT_TRUE(TickUntil([&] { return !notice->IsShown(); })) << "it goes away by itself";
        // Play goes on, through the round's end and its saves, without telling again.
        ASSERT_TRUE(ReachExpanding());
        Empire()->Treasury->ResetPeonsResourcesDiscountsBlueprints();
        PressTurnEnd();
        bool toldAgain = false;
        ASSERT_TRUE(TickUntil([&] {
            toldAgain = toldAgain || notice->IsShown();
            return game->Round() == 1;
        }));
        ASSERT_TRUE(ReachExpanding());
        EXPECT_FALSE(toldAgain || notice->IsShown());
        game->GameExit(false);
        Tick();
    }
}

TEST_F(GameFlowFixture, FailedResumeKeepsTheFileAsideAndShowsItsPopupOverTheMenu) {
    {
        std::ofstream broken(GameSaveManager::Of(engine).GameSavePath());
        broken << "{ not a save";
    }
    Log::SetCapture(true);
    Log::ClearCaptured();
    GameController* menu = GameController::Instance(engine);
    ASSERT_NE(menu, nullptr);
    int failures = 0;
    menu->OnResumeFailed.Connect([&] { ++failures; });
    menu->GameResume();
    // The menu fades out first; the load is tried when the screen is dark.
    ASSERT_TRUE(TickUntil([&] { return failures > 0; }));
    EXPECT_NE(Log::Captured().find("game loading failed"), std::string::npos);
    Log::SetCapture(false);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(std::filesystem::exists(GameSaveManager::Of(engine).GameSavePath()));
    EXPECT_TRUE(std::filesystem::exists(GameSaveManager::Of(engine).GameSavePath().string() + ".broken"));
    EXPECT_FALSE(game->Object().ActiveSelf());

    Popup* told = PopupOf(menu->ResumeFailedPopup());
    ASSERT_NE(told, nullptr);
    ASSERT_TRUE(TickUntil([&] { return VisiblePopup() == told && !FadeImage::Instance(engine)->IsFading(); }));
    EXPECT_NE(MainMenu::Shown(engine), nullptr);
    EXPECT_FALSE(FadeImage::Instance(engine)->IsOpaque());  // the menu is back in sight under it
    EXPECT_EQ(told->ShownType(), PopupType::Ok);
    Press(told->ButtonOk);
    ASSERT_TRUE(TickUntil([&] { return PopupsManager::ActivePopupIn(engine) == nullptr; }));
    EXPECT_NE(MainMenu::Shown(engine), nullptr);
}

/// What the roller's dice give, read from the dice themselves.
struct RollYield {
    std::int32_t peons = 0;
    std::map<const Resource*, std::int32_t> resources;
};
RollYield YieldOf(const std::vector<DicePtr>& dice) {
    RollYield y;
    for (const DicePtr& d : dice) {
        if (auto* w = dynamic_cast<const DiceWorker*>(d.get())) y.peons += w->Result();
        if (auto* r = dynamic_cast<const DiceResource*>(d.get())) {
            const ResourceContainer c = r->Result();
            if (c.resource) y.resources[c.resource] += c.Quantity;
        }
    }
    return y;
}

TEST_F(GameFlowFixture, RollResultsReachTheTreasuryWhenTheRollerCloses) {
    for (bool instant : {true, false}) {
        SCOPED_TRACE(instant ? "instant roll" : "thrown dice");
        game->instantRollEnabled = instant;
        game->GameStart(0, 0, false);
        ASSERT_TRUE(TickUntil([&] { return RollerCloseShown() != nullptr; }));
        RollerController* roller = game->RollerController;
        EXPECT_EQ(roller->Stage(), RollerControllerStage::PostRoll);
        ASSERT_EQ(roller->Dices().size(), 4u);  // three resource dice, then the worker die
        const RollYield yield = YieldOf(roller->Dices());
        EXPECT_GT(yield.peons, 0);  // every face of the shipped worker die gives peons
        EXPECT_EQ(Empire()->Treasury->Peons(), 0);  // nothing is counted before the close
        EXPECT_FALSE(game->HudController->Object().ActiveInHierarchy());  // hidden while rolling
        RollerCloseShown()->Click();
        // The results are in once the round reaches its token selection (a claimed token
        // could add to them later).
        ASSERT_TRUE(ReachTokenSelection());
        EXPECT_FALSE(roller->Object().ActiveSelf());
        EXPECT_EQ(Empire()->Treasury->Peons(), yield.peons);
        // The HUD is back, serving this game, and its peon counter shows the worker die.
        ASSERT_TRUE(game->HudController->Object().ActiveInHierarchy());
        EXPECT_EQ(game->HudController->Host(), &game->ForHud());
        ASSERT_NE(game->HudController->PeonsCounter, nullptr);
        EXPECT_EQ(game->HudController->PeonsCounter->Count(), yield.peons);
        for (const auto& [resource, quantity] : yield.resources)
            EXPECT_EQ(Empire()->Treasury->ResourceQuantity(resource), quantity) << resource->Name();
        // The dice are back with the empire, by kind.
        EXPECT_EQ(Empire()->DiceResourceList().size(), 3u);
        EXPECT_EQ(Empire()->DiceWorkerList().size(), 1u);
        game->GameExit(false);
        Tick();
    }
    GamePlayController::Instance(engine)->instantRollEnabled = false;
}

TEST_F(GameFlowFixture, ResumeWhileTheRollerIsOpenShowsTheSavedRollAgain) {
    GamePlayController::Instance(engine)->instantRollEnabled = true;
    game->GameStart(0, 0, false);
    ASSERT_TRUE(TickUntil([&] { return RollerCloseShown() != nullptr; }));
    std::vector<std::int32_t> faces;
    for (const DicePtr& d : game->RollerController->Dices()) faces.push_back(d->RolledFace);
    // As if the app were closed here: the save holds the read roll.
    game->GameExit(false);
    Tick();
    EXPECT_FALSE(game->RollerController->Object().ActiveSelf());

    ASSERT_TRUE(game->GameResume());
    ASSERT_TRUE(TickUntil([&] { return RollerCloseShown() != nullptr; }));
    std::vector<std::int32_t> again;
    for (const DicePtr& d : game->RollerController->Dices()) again.push_back(d->RolledFace);
    EXPECT_EQ(again, faces);  // the saved roll, not a new one
    RollerCloseShown()->Click();
    // The close reads the re-laid dice: each shows the face that was saved.
    std::vector<std::int32_t> read;
    for (const DicePtr& d : game->RollerController->Dices()) read.push_back(d->RolledFace);
    EXPECT_EQ(read, faces);
    const RollYield yield = YieldOf(game->RollerController->Dices());
    ASSERT_TRUE(ReachTokenSelection());
    EXPECT_EQ(Empire()->Treasury->Peons(), yield.peons);
    GamePlayController::Instance(engine)->instantRollEnabled = false;
}

TEST_F(GameFlowFixture, BotStoppedAtAnyActionCountResumesAndFinishes) {
    GamePlayController::Instance(engine)->instantRollEnabled = true;
    for (int stopAfter : {0, 1, 3, 7}) {
        SCOPED_TRACE(stopAfter);
        BotOptions first;
        first.seed = 11;
        first.maxActions = stopAfter;
        auto stopped = RandomBot(engine).Run(first);
        ASSERT_EQ(stopped.size(), 1u);
        EXPECT_TRUE(stopped[0].stopped);
        EXPECT_TRUE(GameSaveFile::Exists(GameSaveManager::Of(engine), true));

        BotOptions rest;
        rest.seed = 11;
        rest.resume = true;
        auto finished = RandomBot(engine).Run(rest);
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_TRUE(finished[0].finished);
        EXPECT_FALSE(finished[0].stopped);
        EXPECT_EQ(finished[0].rounds, game->RoundsTotal);
        EXPECT_FALSE(GameSaveManager::Of(engine).GameSavedExists());
    }
    GamePlayController::Instance(engine)->instantRollEnabled = false;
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
        EXPECT_EQ(RandomBot::FormatGame(1, a[i]), RandomBot::FormatGame(1, b[i])) << "game " << i + 1;
}

}  // namespace
}  // namespace rh
