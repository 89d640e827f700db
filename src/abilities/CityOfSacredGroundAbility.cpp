/*
 * Pays victory points for each empire building above level 0 and lengthens the round's outro to
 * match. It needs its own building only built, not working.
 */
#include "abilities/CityOfSacredGroundAbility.h"

#include <algorithm>

#include "commands/EmpireServices.h"
#include "village/BuildingController.h"

namespace rh {

bool CityOfSacredGroundAbility::PerformAction(SceneObject*) {
    if (!Building() || !Building()->IsBuilt()) return false;
    const std::vector<BuildingController*> buildings = Empire().Buildings();
    const auto upgraded = static_cast<std::int32_t>(std::count_if(
        buildings.begin(), buildings.end(), [](const BuildingController* b) { return b && b->Level() > 0; }));
    if (upgraded <= 0) return false;
    // Three upgraded buildings at a reward quantity of 2 give 6 points and a delay of four times
    // OutroDelay.
    RewardVPGainWithVFX(upgraded * GetRewardQuantity());
    Empire().RoundOutroDelayIncrease(OutroDelay * static_cast<float>(upgraded + 1));
    return true;
}

}  // namespace rh
