/*
 * Offers a list of resources and passes the picked one to the ability on the same building's
 * object. Setup looks that ability up, Refresh shows the list with OK disabled, and
 * SelectionChanged enables OK once something is chosen. OK and Skip both write to the ability
 * before they answer the popup, so the choice is in place when the answer is handled.
 */
#include "abilities/ModernFarmContent.h"

#include "abilities/ContentHelpers.h"
#include "abilities/ModernFarmAbility.h"
#include "abilities/ResourceChoice.h"
#include "platform/scene/SceneObject.h"
#include "shell/ItemsSelector.h"
#include "shell/Popup.h"
#include "village/BuildingController.h"

namespace rh {

using namespace content_helpers;

void ModernFarmContent::Setup(BuildingController* building, rh::Popup* buildingPopup, const VillageTheme* theme) {
    BuildingContent::Setup(building, buildingPopup, theme);
    ability_ = building ? building->Object().GetComponent<ModernFarmAbility>() : nullptr;
}

bool ModernFarmContent::IsWorking() const {
    const BuildingController* building = Building();
    return building && IsGameRunning(*building) && building->IsWorking() && !building->IsUsedInTurn();
}

void ModernFarmContent::Refresh(bool isPreviewMode, bool isBuildingUnlockedInPreviewMode) {
    const bool working = !isPreviewMode && IsWorking();
    if (ItemsSelector) {
        if (working)
            resource_choice::Offer(*ItemsSelector, AvailableResources);
        else {
            ItemsSelector->Flush();
            SetShown(&ItemsSelector->Object(), false);
        }
    }
    SetInteractable(ButtonOk, false);
    SetShown(ButtonsSection, working);
    BuildingContent::Refresh(isPreviewMode, isBuildingUnlockedInPreviewMode);
}

void ModernFarmContent::SelectionChanged() { SetInteractable(ButtonOk, resource_choice::Chosen(ItemsSelector) != nullptr); }

void ModernFarmContent::OK() {
    const Resource* chosen = resource_choice::Chosen(ItemsSelector);
    // An answered popup is left alone, so a repeated press neither counts a second usage nor
    // replaces the choice.
    if (resource_choice::IsAnswered(BuildingPopup())) return;
    if (!chosen || !ability_ || !IsWorking()) return;
    SetInteractable(ButtonOk, false);
    Building()->UsageIncrease();
    ability_->SetResource(chosen, true);
    if (BuildingPopup()) BuildingPopup()->Yes();
}

void ModernFarmContent::Skip() {
    if (resource_choice::IsAnswered(BuildingPopup())) return;
    // The ability keeps its choice from round to round, so without this reset an earlier resource
    // would be paid again after a skip. Unlike OK(), skipping counts no usage here.
    if (ability_) ability_->SetResource(nullptr, false);
    if (BuildingPopup()) BuildingPopup()->No();
}

}  // namespace rh
