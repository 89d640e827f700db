/*
 * Takes a payment, withdraws the results of the chosen dice and hands those dice to the host for
 * one new roll. Trigger asks the player only when the cost can be met, the popup's content gets
 * its dice from DiceToSelectFrom and reports back through OnSelectionChanged, and Execute checks
 * the stored selection again before spending. That selection is raw pointers kept between calls,
 * so it is cleared at both ends and only compared with dice still on offer, never dereferenced.
 */
#include "abilities/PayToRerollNumberOfDiceAbility.h"

#include <algorithm>

#include "abilities/AbilityDice.h"
#include "abilities/AbilityHost.h"
#include "abilities/GenericTextAndSelectableDiceContent.h"
#include "commands/EmpireServices.h"
#include "dice/DiceResource.h"
#include "dice/DiceWorker.h"
#include "shell/ItemsSelectorMulti.h"
#include "treasury/TreasuryController.h"

namespace rh {

bool PayToRerollNumberOfDiceAbility::canPayCost() const {
    return ResourceToPay && Empire().ResourceTest(resourceContainerToPay(), DiscountType::None, true);
}

std::vector<std::shared_ptr<Dice>> PayToRerollNumberOfDiceAbility::AllRolledDice() const {
    std::vector<std::shared_ptr<Dice>> all;
    if (const auto* workers = Empire().GetDiceWorker()) all.insert(all.end(), workers->begin(), workers->end());
    if (const auto* resources = Empire().GetDiceResource()) all.insert(all.end(), resources->begin(), resources->end());
    return all;
}

// A held unit of ResourceToPay goes first and the joker is the fallback. The joker is returned
// even when none is held, because whether the cost can be met is left to canPayCost().
const Resource* PayToRerollNumberOfDiceAbility::ResourceThatWillBeSpent() const {
    const TreasuryController* treasury = Empire().Treasury();
    if (!treasury) return ResourceToPay;
    if (ResourceToPay && treasury->ResourceQuantity(ResourceToPay) >= 1) return ResourceToPay;
    return treasury->JokerResource;
}

// A die is used up only when the stock has no unit beyond those the dice show. With 3 held and 2
// dice showing the resource one unit is spare, so the result is null; with 2 held and 2 dice, the
// first of them is returned.
std::shared_ptr<Dice> PayToRerollNumberOfDiceAbility::DieThatWillBeSpent() const {
    const Resource* spent = ResourceThatWillBeSpent();
    const TreasuryController* treasury = Empire().Treasury();
    if (!spent || !treasury) return nullptr;
    const auto showing = ability_dice::ResourceDiceShowing(Empire(), spent);
    const std::int32_t held = treasury->ResourceQuantity(spent);
    if (held - static_cast<std::int32_t>(showing.size()) > 0 || showing.empty()) return nullptr;
    return showing.front();
}

std::vector<std::shared_ptr<Dice>> PayToRerollNumberOfDiceAbility::DiceAvailableForReroll() const {
    std::vector<std::shared_ptr<Dice>> all = AllRolledDice();
    if (const auto spent = DieThatWillBeSpent()) all.erase(std::remove(all.begin(), all.end(), spent), all.end());
    return all;
}

std::vector<Dice*> PayToRerollNumberOfDiceAbility::DiceToSelectFrom(GenericTextAndSelectableDiceContent&) {
    return ability_dice::Raw(DiceAvailableForReroll());
}

void PayToRerollNumberOfDiceAbility::OnSelectionChanged(GenericTextAndSelectableDiceContent& content) {
    // The list is rebuilt from the selector at each change, so deselected dice drop out.
    selectedDice_.clear();
    if (!content.ItemsSelectorMulti) return;
    for (ISelectableContent* item : content.ItemsSelectorMulti->ItemsSelected())
        if (auto* die = dynamic_cast<Dice*>(item)) selectedDice_.push_back(die);
}

bool PayToRerollNumberOfDiceAbility::Trigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) {
    // Drops a selection left from an earlier popup, so it cannot be executed in this one.
    selectedDice_.clear();
    if (IsBuildingWorking()) {
        if (canPayCost()) return AskNoButtons(std::move(callbackOk), std::move(callbackCancel));
        BuildingUsageIncrease();
    }
    return DeclineNow(callbackCancel);
}

void PayToRerollNumberOfDiceAbility::Execute() {
    // Only dice still on offer are taken, at most the allowed number, each once.
    const std::vector<std::shared_ptr<Dice>> available = DiceAvailableForReroll();
    std::vector<std::shared_ptr<Dice>> chosen;
    // With 2 dice allowed, a selection of A, A, B, C becomes A, B: the repeat is skipped and C
    // comes after the limit is reached.
    for (Dice* die : selectedDice_) {
        auto at = std::find_if(available.begin(), available.end(), [die](const auto& d) { return d.get() == die; });
        if (at != available.end() && std::find(chosen.begin(), chosen.end(), *at) == chosen.end() &&
            static_cast<std::int32_t>(chosen.size()) < GetRewardQuantity())
            chosen.push_back(*at);
    }
    selectedDice_.clear();
    // An empty choice or a cost that can't be met becomes a decline here, before any resource or
    // die has been touched.
    if (chosen.empty() || !canPayCost()) {
        Cancel();
        return;
    }
    // Dice on offer but not chosen go to the host as a preview. The die used up by the payment is
    // in neither list, since the offer already leaves it out.
    std::vector<std::shared_ptr<Dice>> preview;
    for (const auto& d : available)
        if (std::find(chosen.begin(), chosen.end(), d) == chosen.end()) preview.push_back(d);
    std::vector<std::shared_ptr<Dice>> resources;
    std::vector<std::shared_ptr<Dice>> workers;
    for (const auto& d : chosen) (dynamic_cast<const DiceWorker*>(d.get()) ? workers : resources).push_back(d);
    // The offer has to be worked out before this payment, because DieThatWillBeSpent() reads the
    // current stock. With 3 held and 2 dice showing the resource no die is used up, but asked
    // again with 2 left it would name one.
    Empire().ResourceSink(resourceContainerToPay(), DiscountType::None, true);
    for (const auto& d : resources) {
        // The old result is withdrawn before the new roll, so a re-rolled die does not count
        // twice. Removing the die from the round doesn't destroy it, because chosen still shares
        // ownership until the host receives it.
        ability_dice::TakeBackResult(Empire(), *d, true);
        ability_dice::Remove(Empire(), d.get());
    }
    for (const auto& d : workers) {
        ability_dice::TakeBackResult(Empire(), *d, true);
        ability_dice::Remove(Empire(), d.get());
    }
    if (AbilityHost* host = Host()) host->DiceRollSetup(chosen, 1, std::move(preview));
    BuildingUsageIncrease();
    ReportActed();
    AnswerOk();
}

// Serves both the player's decline and Execute()'s fallback, so the building is marked used either
// way.
void PayToRerollNumberOfDiceAbility::Cancel() {
    selectedDice_.clear();
    BuildingUsageIncrease();
    AnswerCancel();
}

}  // namespace rh
