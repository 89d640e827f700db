/*
 * Lets the player choose one resource die in the building popup and gives it several throws in the
 * roller. Refresh offers the dice of the round, SelectionChanged enables the button, and Reroll
 * takes the chosen die out of the round, passes it on with the number of throws and answers Yes.
 * Looking at the dice needs only a working, unused building, but re-rolling also needs a waiting
 * post-roll answer.
 */
#include "abilities/RerollResourceNumberOfTimesContent.h"

#include "abilities/AbilityDice.h"
#include "abilities/AbilityHost.h"
#include "abilities/ContentHelpers.h"
#include "abilities/RerollResourceNumberOfTimesAbility.h"
#include "commands/EmpireServices.h"
#include "dice/DiceResource.h"
#include "platform/scene/SceneObject.h"
#include "shell/ItemsSelector.h"
#include "shell/Popup.h"
#include "village/BuildingController.h"

namespace rh {

using namespace content_helpers;

void RerollResourceNumberOfTimesContent::Setup(BuildingController* building, rh::Popup* buildingPopup,
                                               const VillageTheme* theme) {
    BuildingContent::Setup(building, buildingPopup, theme);
    ability_ = building ? building->Object().GetComponent<RerollResourceNumberOfTimesAbility>() : nullptr;
}

bool RerollResourceNumberOfTimesContent::IsWorking() const {
    const BuildingController* building = Building();
    return building && ability_ && IsGameRunning(*building) && building->IsWorking() && !building->IsUsedInTurn();
}

void RerollResourceNumberOfTimesContent::Refresh(bool isPreviewMode, bool isBuildingUnlockedInPreviewMode) {
    const bool working = !isPreviewMode && IsWorking();
    // Kept apart from working, since an answer can be waiting while the content has no dice to
    // offer.
    const bool pending = Building() && IsPostRollAnswerPending(*Building());
    // The null resource sets no filter, so the die may show any resource.
    const auto dice = working ? ability_dice::ResourceDiceShowing(EmpireOf(*this), nullptr)
                              : std::vector<std::shared_ptr<DiceResource>>{};
    if (ItemsSelector) {
        SetShown(&ItemsSelector->Object(), working && !dice.empty());
        if (working) {
            std::vector<ISelectableContent*> items;
            for (const auto& d : dice) items.push_back(d.get());
            ItemsSelector->Setup(items);
        } else {
            // Clears dice left from an earlier refresh when the content no longer works or is only
            // a preview.
            ItemsSelector->Flush();
        }
    }
    // Each refresh starts with the button off, so the player has to select a die again.
    SetInteractable(ButtonReroll, false);
    // With no die to choose the player can still decline a waiting ability.
    SetShown(ButtonsSection, working || pending);
    BuildingContent::Refresh(isPreviewMode, isBuildingUnlockedInPreviewMode);
}

void RerollResourceNumberOfTimesContent::Reroll() {
    if (!ItemsSelector || !ability_ || !Building() || !IsPostRollAnswerPending(*Building())) return;
    auto* die = dynamic_cast<DiceResource*>(ItemsSelector->SelectedContent());
    EmpireServices& empire = EmpireOf(*this);
    // With nothing selected the cast gives null; that case and a die no longer in the round both
    // end at the check below, before anything is changed. The shared pointer also keeps the die
    // alive once it is removed.
    std::shared_ptr<Dice> shared = die ? ability_dice::Find(empire, die) : nullptr;
    if (!shared) return;
    SetInteractable(ButtonReroll, false);
    Building()->UsageIncrease();
    ability_dice::Remove(empire, die);
    ability_dice::TakeBackResult(empire, *die, false);
    std::vector<std::shared_ptr<Dice>> preview;
    // Copied after the removal, so the chosen die does not appear among those that stay.
    if (const auto* rest = empire.GetDiceResource()) preview.assign(rest->begin(), rest->end());
    // One die gets all the throws: level 2 with RerollAttempts 1 gives 3.
    if (AbilityHost* host = AbilityHost::Of(GetEngine()))
        host->DiceRollSetup({shared}, ability_->GetNumberOfRerollAttempts(), std::move(preview));
    if (BuildingPopup()) BuildingPopup()->Yes();
}

void RerollResourceNumberOfTimesContent::DontReroll() {
    if (BuildingPopup()) BuildingPopup()->No();
}

void RerollResourceNumberOfTimesContent::SelectionChanged() {
    SetInteractable(ButtonReroll, ItemsSelector && ItemsSelector->IsContentSelected());
}

}  // namespace rh
