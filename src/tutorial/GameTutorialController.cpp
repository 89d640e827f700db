/*
 * Moves the tutorial forward one step at a time and derives from the current step what the player
 * may do. Cues enter through Hear, which tries the offered steps on Step; Step accepts just the
 * direct successor, shows it, then notifies its listeners. The enabled flag gates it all: once it
 * is off, cues are ignored, locks open and rolls are unscripted.
 */
#include "tutorial/GameTutorialController.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/scene/SceneService.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialScript.h"

namespace rh {

GameTutorialController* GameTutorialController::Instance(Engine& engine) {
    return SceneService<GameTutorialController>(engine);
}

void GameTutorialController::Awake() {
    ServiceRegistry& services = GetEngine().Services();
    // An instance that is already registered keeps its place; a later one does not replace it.
    if (!services.Find<GameTutorialController>()) services.Provide<GameTutorialController>(this, Object().Ref());
    services.Provide<TutorialHost>(this, Object().Ref());
}

void GameTutorialController::OnDestroy() {
    ServiceRegistry& services = GetEngine().Services();
    services.Withdraw<GameTutorialController>(this);
    services.Withdraw<TutorialHost>(this);
}

void GameTutorialController::NewGame(bool isTutorialEnabled) {
    isTutorialEnabled_ = isTutorialEnabled;
    // No step raised yet, which makes step 0 the first one that Step accepts.
    currentStep_ = -1;
}

// Sets the state silently: the restored step is neither shown nor signalled again.
void GameTutorialController::Restore(const GameTutorialSaveData& data) {
    isTutorialEnabled_ = data.isTutorialEnabled;
    currentStep_ = data.currentStep;
}

GameTutorialSaveData GameTutorialController::GenerateSaveData() const {
    GameTutorialSaveData data;
    data.isTutorialEnabled = isTutorialEnabled_;
    data.currentStep = currentStep_;
    return data;
}

int GameTutorialController::StepsCount() const {
    if (const TutorialController* popup = TutorialController::Instance(GetEngine());
        popup && !popup->GameStepsInformations.empty())
        return static_cast<int>(popup->GameStepsInformations.size());
    // Step ids start at 0, so the count is the last id plus one.
    return TutorialScript::kLastOfferedStep + 1;
}

bool GameTutorialController::Step(int stepId) {
    // After step 4 only 5 passes; a repeated 4 or an early 6 returns false and changes nothing.
    if (!isTutorialEnabled_ || stepId != currentStep_ + 1) return false;
    // Advanced before the popup and the listeners run, so locks or saves they ask for already
    // reflect the new step.
    currentStep_ = stepId;
    if (TutorialController* popup = TutorialController::Instance(GetEngine())) popup->ShowGameStep(stepId);
    // Past the last step the game plays as a normal game; the save made below records it.
    if (stepId >= StepsCount() - 1) isTutorialEnabled_ = false;
    if (onStepRaised) onStepRaised(stepId);
    OnStepRaised.Emit(stepId);
    return true;
}

bool GameTutorialController::LockedOutside(const std::vector<int>& unlockedSteps) const {
    if (!isTutorialEnabled_) return false;
    // An empty list therefore locks the control at every step while the tutorial runs.
    return std::find(unlockedSteps.begin(), unlockedSteps.end(), currentStep_) == unlockedSteps.end();
}

std::array<bool, 3> GameTutorialController::TokensAvailibility(std::int32_t round) const {
    // Rounds beyond the configured list are unrestricted.
    if (!isTutorialEnabled_ || round < 0 || round >= static_cast<std::int32_t>(TokensForcedSelectionInRound.size()))
        return {true, true, true};
    std::array<bool, 3> slots{false, false, false};
    const int only = TokensForcedSelectionInRound[static_cast<std::size_t>(round)];
    // An entry of 1 gives closed, open, closed; an entry outside 0 to 2 leaves all three slots
    // closed.
    if (only >= 0 && only < 3) slots[static_cast<std::size_t>(only)] = true;
    return slots;
}

std::optional<std::array<int, 4>> GameTutorialController::ScriptedRoll() const {
    if (!isTutorialEnabled_) return std::nullopt;
    // Looked up by the last step raised, so the faces can change only when a step is raised.
    return TutorialScript::RollAt(currentStep_);
}

// One cue raises at most one step. At step 4, offers of 7 and 5 see 7 refused and 5 raised, and
// the loop ends there.
void GameTutorialController::Hear(PlayCue cue, std::string_view name, int value) {
    if (!isTutorialEnabled_) return;
    // The offers are in descending order, so at most one of them is the next step.
    for (int step : TutorialScript::StepsOffered(cue, name, value))
        if (Step(step)) return;
}

}  // namespace rh
