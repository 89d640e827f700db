/*
 * Offers the round's resource dice in a selector and turns the chosen one into a resource gain.
 * Refresh fills the selector and disables the button, SelectionChanged enables it, and Use checks
 * everything again before giving the command.
 */
#include "abilities/WelcomePartyContent.h"

#include <memory>
#include <vector>

#include "abilities/AbilityDice.h"
#include "abilities/CommandBuildingWelcomeParty.h"
#include "abilities/ContentHelpers.h"
#include "abilities/TradingContentHelpers.h"
#include "commands/EmpireServices.h"
#include "dice/DiceResource.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "shell/ItemsSelector.h"
#include "village/BuildingController.h"

namespace rh {

using namespace content_helpers;

bool WelcomePartyContent::IsWorking() const { return trading_contents::IsWorking(*this); }

void WelcomePartyContent::Refresh(bool isPreviewMode, bool isBuildingUnlockedInPreviewMode) {
    // Preview skips the working test, so the selector is emptied and the button hidden there.
    const bool working = !isPreviewMode && IsWorking();
    if (ItemsSelector) {
        SetShown(&ItemsSelector->Object(), working);
        if (working) {
            std::vector<ISelectableContent*> items;
            for (const auto& d : ability_dice::ResourceDiceShowing(EmpireOf(*this), nullptr)) items.push_back(d.get());
            ItemsSelector->Setup(items);
        } else {
            ItemsSelector->Flush();
        }
    }
    if (ButtonUse) SetShown(&ButtonUse->Object(), working);
    // Filling the selector again makes an earlier choice stale, so the button waits for
    // SelectionChanged.
    SetInteractable(ButtonUse, false);
    BuildingContent::Refresh(isPreviewMode, isBuildingUnlockedInPreviewMode);
}

void WelcomePartyContent::SelectionChanged() {
    SetInteractable(ButtonUse, ItemsSelector && ItemsSelector->IsContentSelected());
}

void WelcomePartyContent::Use() {
    // IsWorking also ensures that Building() is not null below.
    if (!ItemsSelector || !IsWorking()) return;
    // Null when nothing is selected or the item is not a resource die.
    const auto* die = dynamic_cast<const DiceResource*>(ItemsSelector->SelectedContent());
    // The die must still be one of the round's (an undo may have changed the round since).
    if (!die || !ability_dice::Find(EmpireOf(*this), die)) return;
    SetInteractable(ButtonUse, false);
    // The resource is read from the die now; at level 2 the command carries 3 units.
    trading_contents::GiveAndClose(
        *this, "WelcomePartyContent",
        std::make_unique<CommandBuildingWelcomeParty>(Building()->ID(), die->Result().resource, Building()->Level() + 1));
}

}  // namespace rh
