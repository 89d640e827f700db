/*
 * Opens the token re-draw for a working, unused building and closes it again once the re-draw has
 * happened.
 */
#include "abilities/RandomizeFavorTokensAbility.h"

#include "commands/EmpireServices.h"

namespace rh {

bool RandomizeFavorTokensAbility::Trigger(std::function<void()>, std::function<void()>) {
    allowed_ = false;
    if (!IsBuildingWorking() || IsBuildingUsedInTurn()) return false;
    Empire().SetRandomizeTokensAllowed(true);
    allowed_ = true;
    return true;
}

void RandomizeFavorTokensAbility::OnTokensRandomized() {
    Empire().SetRandomizeTokensAllowed(false);
    BuildingUsageIncrease();
}

bool RandomizeFavorTokensAbility::PerformAction(SceneObject*) {
    // Copied before the flag is cleared, since the return value must tell what Trigger had
    // granted.
    const bool acted = allowed_;
    allowed_ = false;
    OnTokensRandomized();
    return acted;
}

}  // namespace rh
