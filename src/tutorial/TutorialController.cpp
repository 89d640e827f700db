/*
 * Drives one popup over one layer for both menu hints and game steps. ShowIfNotShown and
 * ShowGameStep check that the step exists, then PopupShow switches the layer on and hands the step
 * to the popup; when the popup's exit ends it calls Dismiss, which switches the layer off.
 * waiting_ marks a game step whose delay is still running with the popup minimised.
 */
#include "tutorial/TutorialController.h"

#include "persistence/AppSettings.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneService.h"
#include "platform/scene/Step.h"
#include "tutorial/TutorialPopup.h"

namespace rh {

TutorialController* TutorialController::Instance(Engine& engine) { return SceneService<TutorialController>(engine); }

void TutorialController::Awake() {
    ServiceRegistry& services = GetEngine().Services();
    // A controller already destroyed does not count as known, so a new one can take its place.
    if (TutorialController* known = services.Find<TutorialController>(); known && known != this && !known->IsDestroyed()) {
        GetEngine().Destroy(Object());
        return;
    }
    services.Provide<TutorialController>(this, Object().Ref());
    services.Provide<MenuHints>(this, Object().Ref());
    if (TutorialPopup) TutorialPopup->owner = this;
    if (VisibleObject) VisibleObject->SetActive(false);
}

void TutorialController::OnDestroy() {
    GetEngine().Services().Withdraw<TutorialController>(this);
    GetEngine().Services().Withdraw<MenuHints>(this);
}

const TutorialStepCfg* TutorialController::StepConfig(std::int32_t stepId, bool isGameTutorial) const {
    const auto& list = isGameTutorial ? GameStepsInformations : StepsInformations;
    // Valid ids run from 0 to size - 1: with three steps, both -1 and 3 give nullptr. The pointer
    // returned refers into the vector, so it holds only while the list is unchanged.
    if (stepId < 0 || static_cast<std::size_t>(stepId) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(stepId)];
}

bool TutorialController::ShowIfNotShown(std::int32_t stepId) {
    const AppSettings* settings = Service<AppSettings>();
    // A negative id is refused before the cast, which would turn -1 into a huge index for the
    // settings.
    if (!settings || stepId < 0 || !settings->TutorialIsEnableAndNotComleted(static_cast<std::size_t>(stepId)))
        return false;
    if (!StepConfig(stepId, false)) {
        Log::Warning("tutorial: no menu hint " + std::to_string(stepId) + " in the content");
        return false;
    }
    PopupShow(stepId, false);
    return true;
}

void TutorialController::ShowGameStep(std::int32_t stepId) {
    const TutorialStepCfg* cfg = StepConfig(stepId, true);
    // An unknown step returns before anything is stopped, so a popup or delay already running
    // carries on.
    if (!cfg) {
        Log::Warning("tutorial: no game step " + std::to_string(stepId) + " in the content");
        return;
    }
    // A step still waiting its delay is dropped here, or its popup would open over the newer step.
    StopAllSteps();
    waiting_ = false;
    if (cfg->Delay < kDelayMin) {
        PopupShow(stepId, true);
        return;
    }
    if (VisibleObject) VisibleObject->SetActive(true);
    if (TutorialPopup) {
        TutorialPopup->owner = this;
        TutorialPopup->Minimize();
    }
    waiting_ = true;
    StartStep(ShowAfter(cfg->Delay, stepId));
}

// Both arguments are taken by value and so live in the coroutine's frame after the caller has
// returned. The popup looks the step up again by its id when the wait ends.
Step TutorialController::ShowAfter(float seconds, std::int32_t stepId) {
    co_await WaitSeconds{seconds};
    PopupShow(stepId, true);
}

void TutorialController::PopupShow(std::int32_t stepId, bool isGameTutorial) {
    waiting_ = false;
    if (VisibleObject) VisibleObject->SetActive(true);
    if (!TutorialPopup) return;
    TutorialPopup->owner = this;
    TutorialPopup->Show(stepId, isGameTutorial);
}

void TutorialController::Dismiss() {
    // A pending ShowAfter would otherwise switch the layer back on after the dismissal.
    StopAllSteps();
    waiting_ = false;
    if (VisibleObject) VisibleObject->SetActive(false);
}

void TutorialController::DismissMenuHint() {
    // The popup remembers the kind of its last step even while hidden, so the layer's state is
    // tested as well.
    if (!VisibleObject || !VisibleObject->ActiveSelf() || !TutorialPopup || TutorialPopup->IsGameTutorial()) return;
    Dismiss();
}

bool TutorialController::IsPopupShown() const {
    if (!TutorialPopup || waiting_) return false;
    return TutorialPopup->Object().ActiveInHierarchy() && TutorialPopup->IsVisible() && !TutorialPopup->IsClosing();
}

}  // namespace rh
