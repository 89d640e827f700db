/*
 * Compares the first worker die with a list of numbers and either pays peons or takes some away.
 * Further worker dice are not looked at, and a miss with no loss set still returns true.
 */
#include "abilities/GainRewardWhenWorkerDieShowsResultAbility.h"

#include <algorithm>

#include "commands/EmpireServices.h"
#include "dice/DiceWorker.h"
#include "treasury/TreasuryController.h"

namespace rh {

bool GainRewardWhenWorkerDieShowsResultAbility::PerformAction(SceneObject*) {
    if (!IsBuildingWorking()) return false;
    const auto* workers = Empire().GetDiceWorker();
    if (!workers || workers->empty() || !workers->front()) return false;
    const std::int32_t result = workers->front()->Result();
    if (std::find(RolledDiceNumbers.begin(), RolledDiceNumbers.end(), result) != RolledDiceNumbers.end())
        RewardPeonGainWithVFX(GetRewardQuantity(), PeonActionLimitedTo);
    else if (LoseAmountIfDifferentRoll > 0) {
        // Never below an empty pool: the loss takes what the player holds, at most.
        const TreasuryController* treasury = Empire().Treasury();
        const std::int32_t held = treasury ? std::max(0, treasury->Peons()) : 0;
        // With a loss of 3 and 2 peons held, 2 are taken. A missing treasury counts as 0 held, so
        // nothing is sunk.
        const std::int32_t lost = std::min(LoseAmountIfDifferentRoll, held);
        if (lost > 0) Empire().PeonsSink(lost, PeonAction::Unspecified);
    }
    return true;
}

}  // namespace rh
