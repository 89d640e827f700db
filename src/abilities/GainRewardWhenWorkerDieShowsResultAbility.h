#pragma once

#include <vector>

#include "abilities/BuildingAbility.h"

namespace rh {

/// After the roll, when the round has a worker die: level + RewardAmount peons (for
/// PeonActionLimitedTo) when the first worker die shows one of RolledDiceNumbers (peons),
/// otherwise LoseAmountIfDifferentRoll peons taken from the pool when that is above 0. Acts
/// whenever the building works and a worker die was rolled.
class GainRewardWhenWorkerDieShowsResultAbility : public BuildingAbility {
public:
    std::vector<std::int32_t> RolledDiceNumbers;
    std::int32_t RewardAmount = 1;
    std::int32_t LoseAmountIfDifferentRoll = 0;
    PeonAction PeonActionLimitedTo = PeonAction::Unspecified;

    std::int32_t GetRewardQuantity() const override { return BuildingLevel() + RewardAmount; }
    const char* AbilityTypeName() const override { return "GainRewardWhenWorkerDieShowsResultAbility"; }

protected:
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
