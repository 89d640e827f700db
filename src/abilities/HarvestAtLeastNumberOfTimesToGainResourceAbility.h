/*
 * Turns a harvest count into a resource payment: the base class decides which harvest pays, and
 * this type supplies only the bonus and how it is paid.
 */
#pragma once

#include "abilities/HarvestAtLeastNumberOfTimesToGainRewardAbility.h"
#include "treasury/ResourceContainer.h"

namespace rh {

/// The reward: BonusContainer's whole quantity, level + 1 times.
class HarvestAtLeastNumberOfTimesToGainResourceAbility : public HarvestAtLeastNumberOfTimesToGainRewardAbility {
public:
    ResourceContainer BonusContainer;

    const char* AbilityTypeName() const override { return "HarvestAtLeastNumberOfTimesToGainResourceAbility"; }

protected:
    void ApplyReward() override;
};

}  // namespace rh
