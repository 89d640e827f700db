/*
 * Pays peons when two resource dice match; a working building reports true even without a match or
 * a payout.
 */
#include "abilities/PeonsGainIf2SameDiceAbility.h"

#include "abilities/AbilityHost.h"
#include "abilities/RewardDiceTests.h"
#include "commands/EmpireServices.h"

namespace rh {

bool PeonsGainIf2SameDiceAbility::PerformAction(SceneObject*) {
    if (!IsBuildingWorking()) return false;
    if (!reward_dice::TwoAlike(Empire())) return true;
    if (PeonsActionLimitedTo == PeonAction::Unspecified) {
        Empire().PeonsGain(GetRewardQuantity(), false, PeonAction::Unspecified);
        if (AbilityHost* host = Host())
            host->VfxPeonCollect(BuildingPosition(), host->VfxDelayCollectFromBuilding());
    } else {
        // The quantity is the same on both branches, so PeonsAward 2 at level 1 gives 3 peons
        // either way.
        Empire().PeonsGain(GetRewardQuantity(), false, PeonAction::Construct);
    }
    return true;
}

}  // namespace rh
