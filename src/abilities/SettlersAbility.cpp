/*
 * Checks the rolled resource dice for a match and, if there is one, grants peons and shows the
 * icon when a host exists.
 */
#include "abilities/SettlersAbility.h"

#include "abilities/AbilityHost.h"
#include "abilities/RewardDiceTests.h"
#include "commands/EmpireServices.h"

namespace rh {

bool SettlersAbility::PerformAction(SceneObject*) {
    if (!IsBuildingWorking()) return false;
    if (reward_dice::TwoAlike(Empire())) {
        Empire().PeonsGain(GetRewardQuantity(), false, PeonAction::Unspecified);
        if (AbilityHost* host = Host())
            host->VfxPeonCollect(BuildingPosition(), host->VfxDelayCollectFromBuilding());
    }
    // True even without a match; only a building that is not working gives false.
    return true;
}

}  // namespace rh
