/*
 * Small queries and null-tolerant setters, which DiceChoiceRefresh combines to bring a dice choice
 * into line with the dice on offer. It leaves the selector either set up and visible or emptied
 * and hidden, and takes the buttons' state from the pending answer only when there are no dice.
 */
#include "abilities/ContentHelpers.h"

#include "abilities/AbilityHost.h"
#include "abilities/BuildingModalAbility.h"
#include "platform/scene/SceneObject.h"
#include <algorithm>

#include "dice/Dice.h"
#include "platform/ui/Button.h"
#include "shell/ISelectableContent.h"
#include "shell/ItemsSelectorMulti.h"
#include "village/BuildingController.h"

namespace rh::content_helpers {

bool IsGameRunning(const BuildingController& building) {
    const AbilityHost* host = AbilityHost::Of(building.GetEngine());
    return host && host->IsGameRunning();
}

bool IsPostRollAnswerPending(const BuildingController& building) {
    const auto* ability = dynamic_cast<const BuildingModalAbility*>(building.ModalAbility(BuildingAbilityStage::PostRoll));
    // The cast gives null for a missing ability as well as for one of another type, so both count
    // as not waiting.
    return ability && ability->IsAwaitingAnswer();
}

void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetInteractable(Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

void DiceChoiceRefresh(const BuildingController* building, ItemsSelectorMulti* selector, SceneObject* buttons,
                       const std::vector<Dice*>& dice, int most) {
    if (!dice.empty()) {
        SetShown(buttons, true);
        if (selector) {
            SetShown(&selector->Object(), true);
            // Two dice with a most of 3 give a limit of 2, so the limit stays within the dice
            // offered.
            selector->SelectedItemsMax = std::min(static_cast<int>(dice.size()), most);
            selector->Setup(std::vector<ISelectableContent*>(dice.begin(), dice.end()));
        }
        return;
    }
    if (selector) {
        selector->Flush();
        SetShown(&selector->Object(), false);
    }
    SetShown(buttons, building && IsPostRollAnswerPending(*building));
}

}  // namespace rh::content_helpers
