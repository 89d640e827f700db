/*
 * Raises the number of tokens to choose directly, without using either callback.
 */
#include "abilities/AdditionalTokensAbility.h"

#include <algorithm>

#include "commands/EmpireServices.h"

namespace rh {

bool AdditionalTokensAbility::Trigger(std::function<void()>, std::function<void()>) {
    if (!IsBuildingWorking()) return false;
    EmpireServices& empire = Empire();
    // Level 2 with 5 tokens on the table and a default of 4 gives min(3, 1) = 1.
    const std::int32_t n =
        std::min(BuildingLevel() + 1, empire.TokensOnTableNumber() - empire.TokensToSelectDefaultNumber());
    if (n > 0) {
        empire.TokensToSelectNumberIncrease(n);
        ReportActed();
    }
    return true;
}

}  // namespace rh
