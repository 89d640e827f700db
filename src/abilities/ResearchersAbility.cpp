/*
 * Turns the storage boxes used across all buildings into victory points and a longer outro.
 */
#include "abilities/ResearchersAbility.h"

#include "commands/EmpireServices.h"
#include "village/BuildingController.h"

namespace rh {

bool ResearchersAbility::PerformAction(SceneObject*) {
    if (!IsBuildingWorking()) return false;
    std::int32_t used = 0;
    for (const BuildingController* b : Empire().Buildings())
        if (b) used += b->StorageBoxesUsed();
    if (used <= 0) return false;
    // Three boxes at level 1 give 6 points and a delay of four times OutroDelay.
    RewardVPGainWithVFX(used * (BuildingLevel() + 1));
    Empire().RoundOutroDelayIncrease(OutroDelay * static_cast<float>(used + 1));
    return true;
}

}  // namespace rh
