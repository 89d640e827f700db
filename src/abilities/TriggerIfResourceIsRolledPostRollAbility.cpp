#include "abilities/TriggerIfResourceIsRolledPostRollAbility.h"

namespace rh {

std::vector<std::string> TriggerIfResourceIsRolledPostRollAbility::ParameterFaults() const {
    if (!TriggerWhenResourceIsRolled) return {"TriggerWhenResourceIsRolled: no resource"};
    return {};
}

bool TriggerIfResourceIsRolledPostRollAbility::Trigger(std::function<void()> callbackOk,
                                                       std::function<void()> callbackCancel) {
    if (IsBuildingWorking()) {
        if (TriggerWhenResourceIsRolled && AnyResourceDieShows(TriggerWhenResourceIsRolled))
            return AskNoButtons(std::move(callbackOk), std::move(callbackCancel));
        BuildingUsageIncrease();
    }
    return DeclineNow(callbackCancel);
}

}  // namespace rh
