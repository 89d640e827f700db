/*
 * Lets the player mark rolled dice and exchanges the units they stand for through the empire's
 * resource sink and gain. Refresh offers the dice that show ResourceToTrade, SelectionChanged
 * switches the trade button, and Trade works out the eligible dice again before it moves anything.
 * The dice are not changed here; they only decide how many units move.
 */
#include "abilities/MythicTreeContent.h"

#include <algorithm>

#include "abilities/AbilityDice.h"
#include "abilities/BuildingAbility.h"
#include "abilities/ContentHelpers.h"
#include "commands/EmpireServices.h"
#include "dice/DiceResource.h"
#include "platform/scene/SceneObject.h"
#include "shell/ItemsSelectorMulti.h"
#include "shell/Popup.h"
#include "treasury/ResourceContainer.h"
#include "village/BuildingController.h"

namespace rh {

using namespace content_helpers;

bool MythicTreeContent::IsWorking() const {
    const BuildingController* building = Building();
    return building && IsGameRunning(*building) && building->IsWorking() && !building->IsUsedInTurn();
}

std::vector<Dice*> MythicTreeContent::RetrieveEgibleDiece() const {
    if (!ResourceToTrade) return {};
    return ability_dice::Raw(ability_dice::AsDice(ability_dice::ResourceDiceShowing(EmpireOf(*this), ResourceToTrade)));
}

void MythicTreeContent::Refresh(bool isPreviewMode, bool isBuildingUnlockedInPreviewMode) {
    BuildingContent::Refresh(isPreviewMode, isBuildingUnlockedInPreviewMode);
    const std::vector<Dice*> eligible = !isPreviewMode && IsWorking() ? RetrieveEgibleDiece() : std::vector<Dice*>{};
    SetInteractable(ButtonTrade, false);
    // The most to choose is read only with dice on offer (the building works then).
    DiceChoiceRefresh(Building(), ItemsSelectorMulti, ButtonsSection, eligible,
                      eligible.empty() ? 0 : static_cast<int>(Building()->Level() + 1));
}

void MythicTreeContent::Trade() {
    if (!ItemsSelectorMulti || !ResourceToTrade || !IsWorking()) return;
    // The eligible dice are gathered anew instead of being remembered from Refresh(), so a
    // selected item that is no longer among them adds nothing to n.
    const std::vector<Dice*> eligible = RetrieveEgibleDiece();
    std::int32_t n = 0;
    for (ISelectableContent* item : ItemsSelectorMulti->ItemsSelected())
        if (std::find(eligible.begin(), eligible.end(), dynamic_cast<Dice*>(item)) != eligible.end()) ++n;
    // At level 1 three eligible selected dice are cut to 2; with a TradeMultiplier of 2 that sinks
    // 2 units and gains 4.
    n = std::min(n, Building()->Level() + 1);
    if (n < 1) return;
    EmpireServices& empire = EmpireOf(*this);
    // The units must still be held (an earlier ability of the round may have spent some).
    if (!empire.ResourceTest(ResourceContainer(ResourceToTrade, n), DiscountType::None, false)) return;
    SetInteractable(ButtonTrade, false);
    // Uses the same amount, discount type and flag as the test above, so what is taken is what was
    // tested.
    empire.ResourceSink(ResourceContainer(ResourceToTrade, n), DiscountType::None, false);
    empire.ResourceGain(ResourceContainer(ResourceToTrade, n * TradeMultiplier), true);
    // Usage is counted only once the exchange is done. The early returns above leave the building
    // unused and the popup open, so the player can still choose differently or decline.
    Building()->UsageIncrease();
    // The trade is the act of the building's post-roll ability, which the popup's No ends.
    if (auto* ability = dynamic_cast<BuildingAbility*>(Building()->ModalAbility(BuildingAbilityStage::PostRoll)))
        ability->ReportActed();
    if (BuildingPopup()) BuildingPopup()->No();
}

// Declining moves no resources and counts no usage here.
void MythicTreeContent::DontTrade() {
    if (BuildingPopup()) BuildingPopup()->No();
}

void MythicTreeContent::SelectionChanged() {
    // This counts selected items without asking whether they are still eligible; Trade() makes
    // that stricter check.
    SetInteractable(ButtonTrade, ItemsSelectorMulti && ItemsSelectorMulti->ItemsSelectedCount() > 0);
}

}  // namespace rh
