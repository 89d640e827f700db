/*
 * Asks the player after a roll and turns Execute or Cancel into the ok or cancel answer, declining
 * at once when there is nothing to offer.
 */
#include "abilities/PostRollPopupAbility.h"

#include "commands/EmpireServices.h"
#include "dice/DiceResource.h"

namespace rh {

bool PostRollPopupAbility::AnyResourceDieShows(const Resource* resource) const {
    const auto* dice = Empire().GetDiceResource();
    if (!dice) return false;
    // Empty entries are skipped, so a list holding only null dice counts as no die.
    for (const auto& d : *dice)
        if (d && (!resource || d->Result().resource == resource)) return true;
    return false;
}

bool PostRollPopupAbility::Trigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) {
    if (IsBuildingWorking() && AnyResourceDieShows(nullptr)) return AskNoButtons(std::move(callbackOk), std::move(callbackCancel));
    return DeclineNow(callbackCancel);
}

void PostRollPopupAbility::Execute() {
    BuildingUsageIncrease();
    ReportActed();
    AnswerOk();
}

void PostRollPopupAbility::Cancel() {
    BuildingUsageIncrease();
    AnswerCancel();
}

}  // namespace rh
