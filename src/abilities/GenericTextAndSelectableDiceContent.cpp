/*
 * Fills a building's popup with dice supplied by the component on the building's object that
 * implements the customizer interface, and turns the player's answer into the popup's Yes or No.
 * Setup finds that component, Refresh asks it for the dice and the limit, and SelectionChanged
 * tells it about each change, so it can follow the choice before Execute answers Yes. Setup has to
 * run before Refresh: without a customizer the content counts as not working and no dice are
 * requested.
 */
#include "abilities/GenericTextAndSelectableDiceContent.h"

#include "abilities/ContentHelpers.h"
#include "abilities/IGenericTextAndSelectableDiceContentCustomizer.h"
#include "dice/Dice.h"
#include "platform/scene/SceneObject.h"
#include "shell/ItemsSelectorMulti.h"
#include "shell/Popup.h"
#include "shell/SelectableItem.h"
#include "village/BuildingController.h"

namespace rh {

using namespace content_helpers;

void GenericTextAndSelectableDiceContent::Setup(BuildingController* building, rh::Popup* buildingPopup,
                                                const VillageTheme* theme) {
    BuildingContent::Setup(building, buildingPopup, theme);
    customizer_ = building ? building->Object().GetComponent<IGenericTextAndSelectableDiceContentCustomizer>() : nullptr;
}

bool GenericTextAndSelectableDiceContent::IsWorking() const {
    const BuildingController* building = Building();
    // The customizer takes a non-const content, so this const query has to cast its own constness
    // away.
    return building && customizer_ && IsGameRunning(*building) && building->IsWorking() &&
           !customizer_->IsAbilityUsedUp(const_cast<GenericTextAndSelectableDiceContent&>(*this));
}

PopupType GenericTextAndSelectableDiceContent::GetPopupType() const {
    return IsWorking() ? PopupType::Cancel : PopupType::OkCancel;
}

void GenericTextAndSelectableDiceContent::Refresh(bool isPreviewMode, bool isBuildingUnlockedInPreviewMode) {
    BuildingContent::Refresh(isPreviewMode, isBuildingUnlockedInPreviewMode);
    const bool pending = Building() && IsPostRollAnswerPending(*Building());
    std::vector<Dice*> dice;
    // The customizer is used without a null check below because the list can be non-empty only
    // after IsWorking() found one.
    if (!isPreviewMode && IsWorking()) dice = customizer_->DiceToSelectFrom(*this);
    if (!dice.empty()) {
        SetInteractable(ButtonExecute, false);
        SetShown(ButtonsSection, true);
        if (ItemsSelectorMulti) {
            SetShown(&ItemsSelectorMulti->Object(), true);
            ItemsSelectorMulti->SelectedItemsMax = customizer_->MaxDiceToSelect(*this);
            ItemsSelectorMulti->Setup(std::vector<ISelectableContent*>(dice.begin(), dice.end()));
        }
        // Dice that are only shown need no pick, so their items are locked and the execute button
        // is enabled at once. With a free choice it stays disabled until SelectionChanged() counts
        // at least one selected die.
        if (!customizer_->IsAllowedToChangeDiceSelection(*this)) {
            if (ItemsSelectorMulti)
                for (SelectableItem* item : ItemsSelectorMulti->ItemsAll()) item->SetInteractable(false);
            SetInteractable(ButtonExecute, true);
        }
        return;
    }
    if (ItemsSelectorMulti) {
        ItemsSelectorMulti->Flush();
        SetShown(&ItemsSelectorMulti->Object(), false);
    }
    // Nothing to choose: the player can still decline an ability that waits for its answer.
    SetShown(ButtonsSection, pending);
    SetInteractable(ButtonExecute, false);
}

void GenericTextAndSelectableDiceContent::Execute() {
    SetInteractable(ButtonExecute, false);
    if (BuildingPopup()) BuildingPopup()->Yes();
}

void GenericTextAndSelectableDiceContent::Cancel() {
    if (BuildingPopup()) BuildingPopup()->No();
}

void GenericTextAndSelectableDiceContent::SelectionChanged() {
    // The button is set before the customizer is told, so whatever the customizer does to it in
    // its handler stands.
    SetInteractable(ButtonExecute, ItemsSelectorMulti && ItemsSelectorMulti->ItemsSelectedCount() > 0);
    if (customizer_) customizer_->OnSelectionChanged(*this);
}

}  // namespace rh
