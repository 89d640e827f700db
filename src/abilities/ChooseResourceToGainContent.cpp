/*
 * Shows either the resource selector or the icon of the resource already chosen. Refresh picks the
 * state from the building and the ability; SelectionChanged enables Ok once something is picked.
 * OK and Skip update the ability first and then answer the popup, whose callbacks finish the
 * choice.
 */
#include "abilities/ChooseResourceToGainContent.h"

#include "abilities/ChooseResourceToGainAbility.h"
#include "abilities/ContentHelpers.h"
#include "abilities/ResourceChoice.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "shell/ItemsSelector.h"
#include "shell/Popup.h"
#include "treasury/Resource.h"
#include "village/BuildingController.h"

namespace rh {

using namespace content_helpers;

void ChooseResourceToGainContent::Setup(BuildingController* building, rh::Popup* buildingPopup,
                                        const VillageTheme* theme) {
    // The base stores the building and popup that the other methods read through Building() and
    // BuildingPopup().
    BuildingContent::Setup(building, buildingPopup, theme);
    ability_ = building ? building->Object().GetComponent<ChooseResourceToGainAbility>() : nullptr;
}

bool ChooseResourceToGainContent::IsSelectorVisible() const {
    const BuildingController* building = Building();
    // The usage counter doubles as the mark of a confirmed choice: Execute raises it, which hides
    // the selector from then on.
    return building && ability_ && IsGameRunning(*building) && building->UsageCounter() == 0 && building->IsBuilt();
}

void ChooseResourceToGainContent::Refresh(bool isPreviewMode, bool isBuildingUnlockedInPreviewMode) {
    const bool selecting = !isPreviewMode && IsSelectorVisible();
    if (ItemsSelector) {
        if (selecting)
            resource_choice::Offer(*ItemsSelector, AvailableResources);
        else {
            ItemsSelector->Flush();
            SetShown(&ItemsSelector->Object(), false);
        }
    }
    // Ok starts disabled at each refresh; only a selection change with a pick enables it.
    SetInteractable(ButtonOk, false);
    SetShown(ButtonsSection, selecting);
    if (ResourceImage) {
        const Resource* chosen = ability_ && ability_->IsResourceSelected() ? ability_->ResourceSelected() : nullptr;
        // A pick alone is not enough: the icon waits until the building is used, that is, until
        // the choice was confirmed.
        const bool shown = !selecting && !isPreviewMode && chosen && Building() && Building()->IsUsed();
        if (shown) ResourceImage->sprite = chosen->Icon;
        SetShown(&ResourceImage->Object(), shown);
    }
    BuildingContent::Refresh(isPreviewMode, isBuildingUnlockedInPreviewMode);
}

void ChooseResourceToGainContent::SelectionChanged() {
    SetInteractable(ButtonOk, resource_choice::Chosen(ItemsSelector) != nullptr);
}

void ChooseResourceToGainContent::OK() {
    const Resource* chosen = resource_choice::Chosen(ItemsSelector);
    // An answered popup must not change the stored choice through a late press.
    if (resource_choice::IsAnswered(BuildingPopup())) return;
    if (!chosen || !ability_ || !IsSelectorVisible()) return;
    SetInteractable(ButtonOk, false);
    // Must come before Yes, because the yes callback runs Execute, which saves the game with the
    // choice in it.
    ability_->SelectResource(chosen);
    if (BuildingPopup()) BuildingPopup()->Yes();
}

void ChooseResourceToGainContent::Skip() {
    if (resource_choice::IsAnswered(BuildingPopup())) return;
    // This drops only the selected flag, which is enough to stop PerformAction from paying.
    if (ability_) ability_->ClearSelection();
    if (BuildingPopup()) BuildingPopup()->No();
}

}  // namespace rh
