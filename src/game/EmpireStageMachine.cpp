/*
 * Drives the empire's round as a state machine that works directly on EmpireController's private
 * stage fields. Enter does the entry work for the current stage_, and Transition, called once
 * stageIsDone_ is set, chooses the next stage, saves where a resume point is wanted and calls
 * StageStart, which leads back to Enter. In PreRoll and PostRoll a stage repeats per building,
 * with stageSubStep_ as the building index. Dice leave the empire's lists for the roller at the
 * end of PreRoll and must be taken back before their results are applied.
 */
#include "game/EmpireStageMachine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "dice/Dice.h"
#include "game/EmpireController.h"
#include "game/GamePlayController.h"
#include "platform/scene/ObjectRef.h"
#include "shell/TutorialHost.h"
#include "tokens/TokenController.h"
#include "tokens/TokensSelectingPopup.h"
#include "village/BuildingController.h"

namespace rh {

// --- entry work -----------------------------------------------------------------------------------

bool EmpireStageMachine::Enter() {
    EmpireController& e = empire_;
    GamePlayController* game = GamePlayController::Instance(e.GetEngine());
    switch (e.stage_) {
        case EmpireStage::PreRoll:
            EnterPreRoll();
            break;
        case EmpireStage::DiceRollingStart:
        case EmpireStage::InGameDiceRollingStart: {
            // The stage moves on to its waiting twin before the hiding, because activating the
            // empire restarts whatever stage_ holds: on the roller's close that must be the
            // waiting stage, not a second opening of the roller.
            e.stage_ = e.stage_ == EmpireStage::DiceRollingStart ? EmpireStage::DiceRollingWaiting
                                                                 : EmpireStage::InGameDiceRollingWaiting;
            e.Deactivate(false, [game] {
                if (game) game->DiceRoll();
            }, nullptr);
            return false;  // no stage process: the roller's close activates the empire again
        }
        case EmpireStage::DiceRollingWaiting:
        case EmpireStage::InGameDiceRollingWaiting:
            e.stageIsDone_ = true;
            break;
        case EmpireStage::PostRoll:
            EnterPostRoll();
            break;
        case EmpireStage::TokenSelecting:
            EnterTokenSelecting(game);
            break;
        case EmpireStage::TokenClaiming:
            EnterTokenClaiming();
            break;
        case EmpireStage::EmpireExpanding:
            e.FadeIn();
            TutorialHost::Cue(e.GetEngine(), PlayCue::ExpandingStarted);
            break;
        case EmpireStage::Outro: {
            // The order matters: the delay is zeroed, the event's listeners may lengthen it, and
            // only then does StageDone read it. Round() counts from 0, so with RoundsTotal 6 the
            // final event is raised at Round() 5. The restored flag is cleared at once, so it
            // holds back one outro only.
            e.outroDelay_ = 0.0f;
            const bool restored = e.outroEntryRestored_;
            e.outroEntryRestored_ = false;
            if (game && game->Round() + 1 >= game->RoundsTotal && !restored)
                e.Raise(e.OnFinalRoundOutroEvent, nullptr);
            e.StageDone(e.outroDelay_);
            break;
        }
        case EmpireStage::RoundEnding:
            break;
    }
    return true;
}

// Handles one building per entry. An index without a building ends the stage at once, so an empire
// with no buildings goes straight on to the dice.
void EmpireStageMachine::EnterPreRoll() {
    EmpireController& e = empire_;
    BuildingController* building = e.GetBuilding(e.stageSubStep_);
    if (!building) {
        e.stageIsDone_ = true;
        return;
    }
    const ObjectRef self = e.Object().Ref();
    const std::uint64_t generation = e.stageGeneration_;
    EmpireController* empire = &e;
    // The weak link is tested before the raw pointer is touched, since the empire may be gone when
    // the answer comes. The generation test drops a late answer from an earlier building, which
    // would otherwise end the step of the current one.
    auto answer = [empire, self, generation] {
        if (self.Get() && !empire->IsDestroyed() && empire->stageGeneration_ == generation) empire->OnPreRollAbilityUsed();
    };
    auto cancel = [empire, self, generation] {
        if (self.Get() && !empire->IsDestroyed() && empire->stageGeneration_ == generation)
            empire->OnPreRollAbilityCanceled();
    };
    if (building->PreRollAbilityTrigger(answer, cancel)) e.FadeIn();
}

// Unlike PreRoll, the stage is left by entering it once more with the index past the last
// building: with 3 buildings, index 3 finds none, marks the stage done, and Transition then goes
// on to token selection.
void EmpireStageMachine::EnterPostRoll() {
    EmpireController& e = empire_;
    e.FadeIn();
    BuildingController* building = e.GetBuilding(e.stageSubStep_);
    if (!building) {
        e.stageIsDone_ = true;
        return;
    }
    const ObjectRef self = e.Object().Ref();
    const std::uint64_t generation = e.stageGeneration_;
    EmpireController* empire = &e;
    building->PostRollAbilityTrigger(
        [empire, self, generation] {
            if (self.Get() && !empire->IsDestroyed() && empire->stageGeneration_ == generation)
                empire->OnPostRollAbilityUsed();
        },
        [empire, self, generation] {
            if (self.Get() && !empire->IsDestroyed() && empire->stageGeneration_ == generation)
                empire->OnPostRollAbilityCanceled();
        });
}

void EmpireStageMachine::EnterTokenSelecting(GamePlayController* game) {
    EmpireController& e = empire_;
    e.FadeIn();
    // The default is set before the buildings' triggers and the cap applied after them, so a count
    // changed by an ability still cannot exceed the table: 5 to select with 4 on the table becomes
    // 4.
    e.tokensToSelect_ = game ? game->TokensToSelectDefaultNumber : 0;
    for (std::int32_t i = 0; i < e.GetBuildingsNumber(); ++i)
        if (BuildingController* building = e.GetBuilding(i)) building->PreTokenSelectAbilityTrigger();
    if (game) e.tokensToSelect_ = std::min(e.tokensToSelect_, game->TokensOnTableNumber);
    e.ActivateTokensSelectionPopup();
    TutorialHost::Cue(e.GetEngine(), PlayCue::TokenSelectionStarted);
}

void EmpireStageMachine::EnterTokenClaiming() {
    EmpireController& e = empire_;
    e.FadeIn();
    // Tokens claimed before a resume keep their use: only the unused ones show again.
    e.tokenControllersToShow_.clear();
    // The list is rebuilt on every entry, also when the stage restarts for the next token. The
    // weak link is checked first because the controller pointer may dangle.
    for (const EmpireController::ClaimedToken& t : e.tokenControllers_)
        if (t.ref.Get() && !t.controller->IsDestroyed() && t.controller->IsAutoUse() && !t.controller->IsUsed())
            e.tokenControllersToShow_.push_back(t);
    if (!e.TokenAutoClaimShowNext()) {
        if (!e.tokenControllers_.empty()) TutorialHost::Cue(e.GetEngine(), PlayCue::TokenClaimingEnded);
        e.stageIsDone_ = true;
        e.RefreshNow();
    }
}

// --- transitions ----------------------------------------------------------------------------------

void EmpireStageMachine::Transition() {
    EmpireController& e = empire_;
    GamePlayController* game = GamePlayController::Instance(e.GetEngine());
    bool save = true;
    switch (e.stage_) {
        case EmpireStage::PreRoll:
            // With 3 buildings, indexes 1 and 2 restart PreRoll without a save; reaching 3 leaves
            // it and resets the index.
            ++e.stageSubStep_;
            if (e.stageSubStep_ >= e.GetBuildingsNumber()) {
                e.stage_ = EmpireStage::DiceRollingStart;
                e.stageSubStep_ = 0;
                std::vector<std::shared_ptr<Dice>> all;
                for (auto& d : e.diceResource_) all.push_back(d);
                for (auto& d : e.diceWorker_) all.push_back(d);
                // The roller now holds the dice. TakeDiceBack appends, so lists left filled here
                // would end up with each die twice.
                e.diceResource_.clear();
                e.diceWorker_.clear();
                if (game) game->DiceRollSetup(std::move(all), 1, {}, nullptr);
            } else {
                save = false;
            }
            break;
        case EmpireStage::DiceRollingWaiting: {
            e.stageSubStep_ = 0;
            e.stage_ = EmpireStage::PostRoll;
            std::vector<DiceResourcePtr> r;
            std::vector<DiceWorkerPtr> w;
            e.TakeDiceBack(&r, &w);
            // Results are applied and the stage moved to PostRoll before the save below, so a
            // resume from it does not apply the same roll again.
            e.DicesResultsApply(e.diceResource_, e.diceWorker_);
            e.Raise(e.OnRefreshEvent, &e.Object());
            e.Raise(e.OnPostRollStartedEvent, nullptr);
            break;
        }
        case EmpireStage::PostRoll:
            // The index is not advanced here, so the stage restarts with whatever index the
            // ability's answer left.
            if (e.stageSubStep_ < e.GetBuildingsNumber()) {
                save = false;
            } else {
                e.stage_ = EmpireStage::TokenSelecting;
                e.stageSubStep_ = 0;
                e.Raise(e.OnChooseTokenStarted, nullptr);
            }
            break;
        case EmpireStage::InGameDiceRollingWaiting: {
            // stageSubStep_ is kept, unlike after the first roll, so PostRoll resumes where the
            // re-roll interrupted it.
            e.stage_ = EmpireStage::PostRoll;
            std::vector<DiceResourcePtr> r;
            std::vector<DiceWorkerPtr> w;
            e.TakeDiceBack(&r, &w);
            // Only the dice that came back are applied; the others were already counted after the
            // first roll.
            e.DicesResultsApply(r, w);
            e.Raise(e.OnRefreshEvent, &e.Object());
            break;
        }
        case EmpireStage::TokenSelecting: {
            e.stage_ = EmpireStage::TokenClaiming;
            // The claimed tokens must exist before StageStart, as the claiming entry builds its
            // list from them.
            if (TokensSelectingPopup* popup = e.TokenSelector()) e.TokenControllerCreate(popup->TokensSelected());
            break;
        }
        case EmpireStage::TokenClaiming:
            // Tokens still to show: the stage starts again and shows the next one.
            if (!e.tokenControllersToShow_.empty()) break;
            // IsInteractable() is still false during this refresh and turns true with the next
            // line, before the event is raised.
            e.RefreshNow();
            e.stage_ = EmpireStage::EmpireExpanding;
            e.Raise(e.OnEmpireExpandingStartedEvent, nullptr);
            break;
        case EmpireStage::EmpireExpanding:
            e.stage_ = EmpireStage::Outro;
            e.Raise(e.OnEmpireExpandingEndedEvent, nullptr);
            break;
        case EmpireStage::Outro:
            e.stage_ = EmpireStage::RoundEnding;
            // The turn-end sound is played here by the audio work.
            save = false;
            e.RoundFinalize();
            break;
        case EmpireStage::DiceRollingStart:
        case EmpireStage::InGameDiceRollingStart:
        case EmpireStage::RoundEnding:
            break;
    }
    if (save) e.GameSave();
    // RoundEnding's process waits for the hiding; on a hidden empire no process starts.
    e.StageStart();
}

}  // namespace rh
