/*
 * Checks the tutorial script as a counter that moves one step at a time, and the locks, token
 * slots and dice rolls that depend on where it stands. A test puts the controller at a step with
 * Restore or NewGame, sends a cue through Hear or an id through Step, and reads the new step and
 * the steps raised. Only the next step can be raised, and raising the last one switches the
 * tutorial off, which opens every lock. Most tests use a controller without a popup; the last one
 * takes its step count from a popup.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dice/DiceWorker.h"
#include "platform/scene/Engine.h"
#include "shell/TutorialHost.h"
#include "tutorial/GameTutorialController.h"
#include "tutorial/TutorialFixture.h"

namespace rh {
namespace {

/// A game's tutorial state alone: no popup in the scene, so the script's own 25 steps count.
struct ScriptOnly {
    // The engine has to be declared before the controller pointer, since members are initialised
    // in order and the next one is created inside it.
    Engine engine;
    GameTutorialController* game = &engine.CreateObject("Game").AddComponent<GameTutorialController>();
    std::vector<int> raised;

    ScriptOnly() {
        // The callback holds this object's address, so a ScriptOnly must stay where it was built
        // and not be copied or moved.
        game->onStepRaised = [this](int step) { raised.push_back(step); };
    }
    // Restoring places the script at a step without raising it, so the log holds only what happens
    // afterwards.
    void At(int step) { game->Restore({true, step}); }
};

// Each cue offers its steps and only the next one passes: the rules never say which step
// they end, the tutorial decides from where it stands.
TEST(GameTutorialController, CuesRaiseOnlyTheStepThatIsDue) {
    // One cue heard at one step. The name and value are the details a cue may carry, such as what
    // was built or harvested and how much.
    struct Case {
        int at;
        PlayCue cue;
        std::string name;
        int value;
        int expected;  // the step after the cue
    };
    // One cue can serve several steps: the start of a token selection advances from 0, 5, 9 and
    // 15, but does nothing at 3. Details narrow it further. At 8 the bridge cue needs value 0 and
    // at 11 value 2. At 13 a harvest must be wood, with 4 and 6 accepted and 3 and 7 refused.
    const std::vector<Case> cases = {
        {-1, PlayCue::ScriptedRollShown, "", 0, 0},
        {5, PlayCue::ScriptedRollShown, "", 0, 5},
        {0, PlayCue::TokenSelectionStarted, "", 0, 1},
        {5, PlayCue::TokenSelectionStarted, "", 0, 6},
        {9, PlayCue::TokenSelectionStarted, "", 0, 10},
        {15, PlayCue::TokenSelectionStarted, "", 0, 16},
        {3, PlayCue::TokenSelectionStarted, "", 0, 3},
        {1, PlayCue::TokenClaimingEnded, "", 0, 2},
        {2, PlayCue::BuildingBuilt, "Building_Mill(Clone)", 0, 3},
        {7, PlayCue::BuildingBuilt, "", 0, 8},
        {4, PlayCue::BuildingBuilt, "", 0, 4},
        {3, PlayCue::ExportPopupShown, "", 0, 4},
        {4, PlayCue::ExportTraded, "", 0, 5},
        {6, PlayCue::ExpandingStarted, "", 0, 7},
        {10, PlayCue::ExpandingStarted, "", 0, 11},
        {16, PlayCue::ExpandingStarted, "", 0, 17},
        {21, PlayCue::ExpandingStarted, "", 0, 22},
        {2, PlayCue::ExpandingStarted, "", 0, 2},
        {8, PlayCue::BridgeBuilt, "", 0, 9},
        {8, PlayCue::BridgeBuilt, "", 2, 8},
        {11, PlayCue::BridgeBuilt, "", 2, 12},
        {11, PlayCue::BridgeBuilt, "", 1, 11},
        {12, PlayCue::YieldClaimed, "", 0, 13},
        {18, PlayCue::YieldClaimed, "", 0, 19},
        {13, PlayCue::Harvested, "Wood", 4, 14},
        {13, PlayCue::Harvested, "Wood", 6, 14},
        {13, PlayCue::Harvested, "Wood", 3, 13},
        {13, PlayCue::Harvested, "Wood", 7, 13},
        {13, PlayCue::Harvested, "Stone", 5, 13},
        {12, PlayCue::Harvested, "Wood", 5, 12},
        {14, PlayCue::ConstructionCrossed, "ConstructionBox_11", 0, 15},
        {14, PlayCue::ConstructionCrossed, "ConstructionBox_02", 0, 14},
        {17, PlayCue::ConstructionCrossed, "ConstructionBox_02", 0, 18},
        {19, PlayCue::ConstructionCrossed, "ConstructionBox_12", 0, 20},
        {18, PlayCue::ConstructionCrossed, "ConstructionBox_12", 0, 18},
        {20, PlayCue::ShapeBuilt, "", 0, 21},
        {19, PlayCue::ShapeBuilt, "", 0, 19},
        {22, PlayCue::BuildingPopupShown, "Building_Fortress(Clone)", 0, 23},
        {22, PlayCue::BuildingPopupShown, "Building_Barn(Clone)", 0, 22},
        {23, PlayCue::StorageBoxFilled, "", 0, 24},
    };
    for (const Case& c : cases) {
        // A new script for each case, so no step or log entry carries over from the one before.
        ScriptOnly s;
        s.At(c.at);
        s.game->Hear(c.cue, c.name, c.value);
        EXPECT_EQ(s.game->CurrentStep(), c.expected) << "at " << c.at << " cue " << static_cast<int>(c.cue) << " " << c.name
                                                     << " " << c.value;
        // An accepted cue raises exactly one step, even where the same cue is also listed for
        // later steps; a refused cue raises none.
        EXPECT_EQ(s.raised, c.expected == c.at ? std::vector<int>{} : std::vector<int>{c.expected}) << "at " << c.at;
    }
}

TEST(GameTutorialController, StepPassesOnlyTheNextIdOfATutorialGame) {
    ScriptOnly s;
    s.game->NewGame(true);
    // A new game stands before the first step, at -1, which makes 0 the only id that can pass.
    // Step 1 is refused until then, so no step can be skipped.
    EXPECT_EQ(s.game->CurrentStep(), -1);
    EXPECT_FALSE(s.game->Step(1));
    EXPECT_TRUE(s.game->Step(0));
    EXPECT_FALSE(s.game->Step(0)) << "a step is raised once";
    EXPECT_TRUE(s.game->Step(1));
    EXPECT_EQ(s.raised, (std::vector<int>{0, 1}));

    // Starting a game without the tutorial puts the counter back from 1 to -1. Step 0 would be due
    // there, but with the tutorial off neither Step nor a cue can raise it.
    s.game->NewGame(false);
    EXPECT_FALSE(s.game->Step(0));
    s.game->Hear(PlayCue::ScriptedRollShown, {}, 0);
    EXPECT_EQ(s.game->CurrentStep(), -1);
    EXPECT_EQ(s.raised.size(), 2u);
}

// Raising the last step ends the script before the game is told (and saves), so the save
// holds a finished tutorial and a resumed game has no locks.
TEST(GameTutorialController, TheLastStepEndsTheScriptAndOpensEverything) {
    ScriptOnly s;
    // These lists would keep the turn end, the tokens and the storage locked at step 24 if the
    // script were still running.
    s.game->TurnEndUnlockedInSteps = {3};
    s.game->TokenUnlockedInSteps = {3};
    s.game->BuildingStorageUnlockedInSteps = {23};
    s.game->TokensForcedSelectionInRound = {0, 0, 0, 0, 0, 0, 0, 0};
    s.At(23);
    std::optional<GameTutorialSaveData> savedWhenTold;
    // Replaces the recording callback and saves from inside it, so the snapshot shows the state at
    // the moment the game is told, not after Hear has returned.
    s.game->onStepRaised = [&](int) { savedWhenTold = s.game->GenerateSaveData(); };
    s.game->Hear(PlayCue::StorageBoxFilled, {}, 0);
    ASSERT_TRUE(savedWhenTold);
    EXPECT_FALSE(savedWhenTold->isTutorialEnabled);
    // The steps are numbered 0 to 24, so 24 is the last of the 25.
    EXPECT_EQ(savedWhenTold->currentStep, 24);

    ScriptOnly resumed;
    // Step 24 is not in this list, so the turn end is open below only because the restored
    // tutorial is finished.
    resumed.game->TurnEndUnlockedInSteps = {3};
    resumed.game->Restore(*savedWhenTold);
    const GameTutorialController& g = *resumed.game;
    EXPECT_FALSE(g.IsRunning());
    EXPECT_FALSE(g.IsTurnEndLocked());
    EXPECT_FALSE(g.IsTokenLocked());
    EXPECT_FALSE(g.IsBuildingStorageLocked());
    // Outside a running tutorial the list is not consulted, so even an empty one counts as open.
    EXPECT_TRUE(g.IsOpenIn({}));
    EXPECT_EQ(g.TokensAvailibility(0), (std::array<bool, 3>{true, true, true}));
    EXPECT_FALSE(g.ScriptedRoll());
}

// Every gate is open outside the listed steps' complement: in a tutorial game a control opens
// only at its steps; outside one, always.
TEST(GameTutorialController, LocksFollowTheOpenStepListsAndAResumeKeepsThem) {
    // One position of the script with the expected state of the three locks and of an element that
    // is open in steps 3 and 23.
    struct Case {
        bool tutorial;
        int step;
        bool turnEndLocked, tokenLocked, storageLocked, elementOpen;
    };
    // At step 3 the turn end is open, as 3 is in {3, 5}; tokens, open in {4}, and storage, open in
    // {23}, are locked; the element is open. Step -1 is in no list, so everything is locked. With
    // the tutorial off, step 4 locks nothing.
    const std::vector<Case> cases = {
        {true, 3, false, true, true, true},  {true, 4, true, false, true, false},
        {true, 23, true, true, false, true}, {true, -1, true, true, true, false},
        {false, 4, false, false, false, true},
    };
    for (const Case& c : cases) {
        for (bool viaResume : {false, true}) {
            ScriptOnly s;
            s.game->TurnEndUnlockedInSteps = {3, 5};
            s.game->TokenUnlockedInSteps = {4};
            s.game->BuildingStorageUnlockedInSteps = {23};
            GameTutorialSaveData data{c.tutorial, c.step};
            // The second pass sends the state through another controller's save first. That
            // controller gets no lists, so the locks have to follow from the saved state and the
            // lists set on the restored one.
            if (viaResume) {
                ScriptOnly before;
                before.game->Restore(data);
                data = before.game->GenerateSaveData();
            }
            s.game->Restore(data);
            const std::string what = std::to_string(c.tutorial) + " step " + std::to_string(c.step);
            EXPECT_EQ(s.game->IsTurnEndLocked(), c.turnEndLocked) << what;
            EXPECT_EQ(s.game->IsTokenLocked(), c.tokenLocked) << what;
            EXPECT_EQ(s.game->IsBuildingStorageLocked(), c.storageLocked) << what;
            EXPECT_EQ(s.game->IsOpenIn({3, 23}), c.elementOpen) << what;
            // Asks the same question through the engine, which must reach this controller and give
            // the same answer.
            EXPECT_EQ(TutorialHost::OpenIn(s.engine, {3, 23}), c.elementOpen) << what << " through the engine";
        }
    }
}

TEST(GameTutorialController, TokenSlotsAreForcedOnlyInTheListedRoundsOfATutorialGame) {
    ScriptOnly s;
    // The index is the round and the value the one slot left open: round 0 opens slot 0, round 1
    // slot 2, round 2 slot 1. A round past the end of the list, such as 3, has all its slots open.
    s.game->TokensForcedSelectionInRound = {0, 2, 1};
    // TokenSlotsOpen takes no round and asks this callback instead; round 1 gives slot 2.
    s.game->roundNow = [] { return 1; };
    s.At(0);
    EXPECT_EQ(s.game->TokensAvailibility(0), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(s.game->TokenSlotsOpen(), (std::array<bool, 3>{false, false, true})) << "the game's round";
    EXPECT_EQ(s.game->TokensAvailibility(2), (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(s.game->TokensAvailibility(3), (std::array<bool, 3>{true, true, true}));
    s.game->NewGame(false);
    EXPECT_EQ(s.game->TokensAvailibility(0), (std::array<bool, 3>{true, true, true}));
}

TEST(GameTutorialController, ScriptedRollsAtTheirStepsOnly) {
    // The faces are the three resource dice followed by the worker die; no value means that the
    // roll is not scripted at this step.
    struct Case {
        int step;
        std::optional<std::array<int, 4>> faces;
    };
    // Steps 3 and 4 share one roll, so it is the same whether or not the export has been traded by
    // the time of rolling. Steps 0 and 7 stand for those without a script.
    const std::vector<Case> cases = {
        {-1, std::array<int, 4>{5, 2, 1, DiceWorker::FaceWithResult3}},
        {3, std::array<int, 4>{0, 3, 5, DiceWorker::FaceWithResult3}},
        {4, std::array<int, 4>{0, 3, 5, DiceWorker::FaceWithResult3}},
        {5, std::array<int, 4>{4, 4, 2, DiceWorker::FaceWithResult3}},
        {9, std::array<int, 4>{2, 1, 5, DiceWorker::FaceWithResult5}},
        {15, std::array<int, 4>{2, 2, 1, DiceWorker::FaceWithResult5}},
        {21, std::array<int, 4>{1, 5, 2, DiceWorker::FaceWithResult3}},
        {7, std::nullopt},
        {0, std::nullopt},
    };
    for (const Case& c : cases) {
        ScriptOnly s;
        s.At(c.step);
        EXPECT_EQ(s.game->ScriptedRoll(), c.faces) << "step " << c.step;
    }
    ScriptOnly off;
    // Step -1 has a scripted roll in a tutorial game, so only the disabled flag can suppress it
    // here.
    off.game->Restore({false, -1});
    EXPECT_FALSE(off.game->ScriptedRoll());
}

// A raised step shows its page; the popup's own step count ends the script.
TEST_F(TutorialFixture, ARaisedStepShowsItsFirstPageAndTheLastOneEndsTheGamesScript) {
    game_->NewGame(true);
    EXPECT_TRUE(game_->Step(0));
    EXPECT_EQ(Shown(), "step_0");
    EXPECT_TRUE(layer_->ActiveSelf());
    // The count comes from the fixture's popup, which has 5 steps, and replaces the script's own
    // 25.
    EXPECT_EQ(game_->StepsCount(), 5);
    // With five steps the last id is 4, so raising it from 3 ends the tutorial long before step
    // 24.
    game_->Restore({true, 3});
    EXPECT_TRUE(game_->Step(4));
    EXPECT_FALSE(game_->IsEnabled());
}

}  // namespace
}  // namespace rh
