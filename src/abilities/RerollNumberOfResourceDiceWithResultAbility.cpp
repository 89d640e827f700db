/*
 * Asks for a re-roll when a matching resource die is present, and otherwise declines.
 */
#include "abilities/RerollNumberOfResourceDiceWithResultAbility.h"

namespace rh {

bool RerollNumberOfResourceDiceWithResultAbility::Trigger(std::function<void()> callbackOk,
                                                          std::function<void()> callbackCancel) {
    if (IsBuildingWorking()) {
        if (canRerollAnyResource() || AnyResourceDieShows(ResourceToReroll))
            return AskNoButtons(std::move(callbackOk), std::move(callbackCancel));
        // Marking the building used here also stops its popup content from offering dice.
        BuildingUsageIncrease();
    }
    return DeclineNow(callbackCancel);
}

}  // namespace rh
