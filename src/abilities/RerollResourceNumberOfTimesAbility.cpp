/*
 * Asks whenever the building works, without looking for a die, so the popup may have nothing to
 * choose.
 */
#include "abilities/RerollResourceNumberOfTimesAbility.h"

namespace rh {

bool RerollResourceNumberOfTimesAbility::Trigger(std::function<void()> callbackOk,
                                                 std::function<void()> callbackCancel) {
    if (IsBuildingWorking()) return AskNoButtons(std::move(callbackOk), std::move(callbackCancel));
    return DeclineNow(callbackCancel);
}

}  // namespace rh
