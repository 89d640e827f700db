#include "abilities/ContentHelpers.h"

#include "abilities/AbilityHost.h"
#include "abilities/BuildingModalAbility.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "village/BuildingController.h"

namespace rh::content_helpers {

bool IsGameRunning(const BuildingController& building) {
    const AbilityHost* host = AbilityHost::Of(building.GetEngine());
    return host && host->IsGameRunning();
}

bool IsPostRollAnswerPending(const BuildingController& building) {
    const auto* ability = dynamic_cast<const BuildingModalAbility*>(building.ModalAbility(BuildingAbilityStage::PostRoll));
    return ability && ability->IsAwaitingAnswer();
}

void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetInteractable(Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

}  // namespace rh::content_helpers
