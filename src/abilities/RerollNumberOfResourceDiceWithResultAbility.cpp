#include "abilities/RerollNumberOfResourceDiceWithResultAbility.h"

namespace rh {

std::vector<std::string> RerollNumberOfResourceDiceWithResultAbility::ParameterFaults() const {
    if (NumberOfDice < 1) return {"NumberOfDice: must be at least 1"};
    return {};
}

bool RerollNumberOfResourceDiceWithResultAbility::Trigger(std::function<void()> callbackOk,
                                                          std::function<void()> callbackCancel) {
    if (IsBuildingWorking()) {
        if (canRerollAnyResource() || AnyResourceDieShows(ResourceToReroll))
            return AskNoButtons(std::move(callbackOk), std::move(callbackCancel));
        BuildingUsageIncrease();
    }
    return DeclineNow(callbackCancel);
}

}  // namespace rh
