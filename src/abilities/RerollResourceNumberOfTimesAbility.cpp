#include "abilities/RerollResourceNumberOfTimesAbility.h"

namespace rh {

std::vector<std::string> RerollResourceNumberOfTimesAbility::ParameterFaults() const {
    if (RerollAttempts < 1) return {"RerollAttempts: must be at least 1"};
    return {};
}

bool RerollResourceNumberOfTimesAbility::Trigger(std::function<void()> callbackOk,
                                                 std::function<void()> callbackCancel) {
    if (IsBuildingWorking()) return AskNoButtons(std::move(callbackOk), std::move(callbackCancel));
    return DeclineNow(callbackCancel);
}

}  // namespace rh
