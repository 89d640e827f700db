/*
 * Offers to swap two units of a resource shown by two dice for a bonus resource. Trigger asks the
 * player only if the trade is possible and otherwise declines at once; Execute and Cancel then
 * carry out the answer. The pair is not stored but worked out again from the dice at each step.
 */
#include "abilities/Trade2SameResourceDiceResultsAbility.h"

#include <algorithm>

#include "commands/EmpireServices.h"
#include "dice/DiceResource.h"

namespace rh {

std::vector<std::shared_ptr<DiceResource>> Trade2SameResourceDiceResultsAbility::ResourcesToTrade() const {
    const auto* dice = Empire().GetDiceResource();
    if (!dice) return {};
    // Groups in the order of each resource's first die: the first resource seen twice first.
    std::vector<const Resource*> order;
    for (const auto& d : *dice) {
        const Resource* r = d ? d->Result().resource : nullptr;
        if (r && std::find(order.begin(), order.end(), r) == order.end()) order.push_back(r);
    }
    // The position of a resource's first die decides, not which pair is complete first: for A, B,
    // B, A the pair is A. Of three equal dice, the first two are returned.
    for (const Resource* r : order) {
        std::vector<std::shared_ptr<DiceResource>> group;
        for (const auto& d : *dice)
            if (d && d->Result().resource == r) group.push_back(d);
        if (group.size() >= 2) return {group[0], group[1]};
    }
    return {};
}

bool Trade2SameResourceDiceResultsAbility::CanTrade() const {
    // The two units must still be held (an earlier ability of the round may have spent one).
    const auto pair = ResourcesToTrade();
    return BonusContainer.resource && !pair.empty() &&
           Empire().ResourceTest(ResourceContainer(pair.front()->Result().resource, 2), DiscountType::None, false);
}

std::vector<Dice*> Trade2SameResourceDiceResultsAbility::DiceToSelectFrom(GenericTextAndSelectableDiceContent&) {
    std::vector<Dice*> out;
    // The raw pointers do not own the dice, so they are valid only while something else holds
    // them.
    for (const auto& d : ResourcesToTrade()) out.push_back(d.get());
    return out;
}

bool Trade2SameResourceDiceResultsAbility::Trigger(std::function<void()> callbackOk,
                                                   std::function<void()> callbackCancel) {
    if (IsBuildingWorking() && CanTrade())
        return AskNoButtons(std::move(callbackOk), std::move(callbackCancel));
    return DeclineNow(callbackCancel);
}

void Trade2SameResourceDiceResultsAbility::Execute() {
    const auto pair = ResourcesToTrade();
    // Checked again, as holdings may have changed since Trigger asked. It also guarantees that
    // pair is not empty when front() is called below.
    if (!CanTrade()) {
        Cancel();
        return;
    }
    Empire().ResourceSink(ResourceContainer(pair.front()->Result().resource, 2), DiscountType::None, false);
    Empire().ResourceGain(ResourceContainer(BonusContainer.resource, GetRewardQuantity()), true);
    BuildingUsageIncrease();
    ReportActed();
    // Nothing is re-rolled.
    AnswerCancel();
}

void Trade2SameResourceDiceResultsAbility::Cancel() {
    // Declining uses up the building as well. Execute also ends here when the trade is no longer
    // possible, so it returns straight after and the usage is counted once.
    BuildingUsageIncrease();
    AnswerCancel();
}

}  // namespace rh
