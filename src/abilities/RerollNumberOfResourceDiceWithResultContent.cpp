/*
 * Lets the player choose resource dice in the building popup and hands them to the roller. Setup
 * finds the ability, Refresh fills the selector with the dice that qualify, and SelectionChanged
 * enables the button once something is chosen. Reroll then moves the chosen dice out of the round
 * before it answers Yes, while DontReroll answers No and leaves the dice alone.
 */
#include "abilities/RerollNumberOfResourceDiceWithResultContent.h"

#include <algorithm>

#include "abilities/AbilityDice.h"
#include "abilities/AbilityHost.h"
#include "abilities/ContentHelpers.h"
#include "abilities/RerollNumberOfResourceDiceWithResultAbility.h"
#include "commands/EmpireServices.h"
#include "dice/DiceResource.h"
#include "platform/scene/SceneObject.h"
#include "shell/ItemsSelectorMulti.h"
#include "shell/Popup.h"
#include "village/BuildingController.h"

namespace rh {

using namespace content_helpers;

void RerollNumberOfResourceDiceWithResultContent::Setup(BuildingController* building, rh::Popup* buildingPopup,
                                                        const VillageTheme* theme) {
    BuildingContent::Setup(building, buildingPopup, theme);
    // Stays null when there is no building or it lacks the ability; IsWorking, RetrieveEgibleDiece
    // and Reroll test for that before using it.
    ability_ = building ? building->Object().GetComponent<RerollNumberOfResourceDiceWithResultAbility>() : nullptr;
}

bool RerollNumberOfResourceDiceWithResultContent::IsWorking() const {
    const BuildingController* building = Building();
    // A building already used this round fails here, so its popup shows no dice to choose.
    return building && ability_ && IsGameRunning(*building) && building->IsWorking() && !building->IsUsedInTurn();
}

std::vector<Dice*> RerollNumberOfResourceDiceWithResultContent::RetrieveEgibleDiece() const {
    if (!ability_) return {};
    const auto dice = ability_dice::ResourceDiceShowing(EmpireOf(*this), ability_->ResourceToReroll);
    return ability_dice::Raw(ability_dice::AsDice(dice));
}

void RerollNumberOfResourceDiceWithResultContent::Refresh(bool isPreviewMode, bool isBuildingUnlockedInPreviewMode) {
    BuildingContent::Refresh(isPreviewMode, isBuildingUnlockedInPreviewMode);
    const std::vector<Dice*> eligible = !isPreviewMode && IsWorking() ? RetrieveEgibleDiece() : std::vector<Dice*>{};
    // Disabled on each refresh, and enabled again by SelectionChanged when at least one item is
    // selected.
    SetInteractable(ButtonReroll, false);
    // The most to choose is read only with dice on offer (the building works then).
    DiceChoiceRefresh(Building(), ItemsSelectorMulti, ButtonsSection, eligible,
                      eligible.empty() ? 0 : static_cast<int>(ability_->GetRewardQuantity()));
}

void RerollNumberOfResourceDiceWithResultContent::Reroll() {
    if (!ItemsSelectorMulti || ItemsSelectorMulti->ItemsSelectedCount() == 0 || !ability_) return;
    // Dice leave the round only for a re-roll the stage machine will run.
    if (!Building() || !IsPostRollAnswerPending(*Building())) return;
    SetInteractable(ButtonReroll, false);
    EmpireServices& empire = EmpireOf(*this);
    std::vector<std::shared_ptr<Dice>> reroll;
    // Taken once before the loop, because the loop removes dice from the round while the selection
    // is still being checked against this list.
    const std::vector<Dice*> eligible = RetrieveEgibleDiece();
    for (ISelectableContent* item : ItemsSelectorMulti->ItemsSelected()) {
        auto* die = dynamic_cast<Dice*>(item);
        if (!die || std::find(eligible.begin(), eligible.end(), die) == eligible.end()) continue;
        // Caps the count even if the selector holds more: level 1 with NumberOfDice 1 allows 2, so
        // a third selected die stays in the round.
        if (static_cast<std::int32_t>(reroll.size()) >= ability_->GetRewardQuantity()) break;
        std::shared_ptr<Dice> shared = ability_dice::Find(empire, die);
        if (!shared) continue;
        // The list shares ownership before the die leaves the round, which keeps the raw pointer
        // valid for the calls below.
        reroll.push_back(shared);
        ability_dice::Remove(empire, die);
        ability_dice::TakeBackResult(empire, *die, true);
    }
    if (reroll.empty()) return;
    std::vector<std::shared_ptr<Dice>> preview;
    // Read after the removals, so the preview holds only the dice that stay.
    if (const auto* rest = empire.GetDiceResource()) preview.assign(rest->begin(), rest->end());
    if (AbilityHost* host = AbilityHost::Of(GetEngine())) host->DiceRollSetup(std::move(reroll), 1, std::move(preview));
    if (BuildingPopup()) BuildingPopup()->Yes();
}

void RerollNumberOfResourceDiceWithResultContent::DontReroll() {
    if (BuildingPopup()) BuildingPopup()->No();
}

void RerollNumberOfResourceDiceWithResultContent::SelectionChanged() {
    SetInteractable(ButtonReroll, ItemsSelectorMulti && ItemsSelectorMulti->ItemsSelectedCount() > 0);
}

}  // namespace rh
