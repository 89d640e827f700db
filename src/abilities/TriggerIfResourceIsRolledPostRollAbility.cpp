/*
 * Decides between opening the popup and declining at once.
 */
#include "abilities/TriggerIfResourceIsRolledPostRollAbility.h"

namespace rh {

bool TriggerIfResourceIsRolledPostRollAbility::Trigger(std::function<void()> callbackOk,
                                                       std::function<void()> callbackCancel) {
    // A building that is not working declines without its usage being counted; an unset resource
    // is treated like one not rolled.
    if (IsBuildingWorking()) {
        if (TriggerWhenResourceIsRolled && AnyResourceDieShows(TriggerWhenResourceIsRolled))
            return AskNoButtons(std::move(callbackOk), std::move(callbackCancel));
        BuildingUsageIncrease();
    }
    return DeclineNow(callbackCancel);
}

}  // namespace rh
