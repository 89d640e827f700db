#pragma once

#include <cstdint>

#include "abilities/ResourceContainersAbility.h"

namespace rh {

/// Spending NumberOfDifferentResources different counted resources in a round pays RewardVP +
/// level victory points once, and counting starts over.
class SpendDifferentResourcesToGainVPAbility : public ResourceContainersAbility {
public:
    std::int32_t RewardVP = 1;
    std::int32_t NumberOfDifferentResources = 2;

    std::int32_t GetRewardQuantity() const override;
    const char* AbilityTypeName() const override { return "SpendDifferentResourcesToGainVPAbility"; }

protected:
    bool PerformAction(SceneObject* sender) override;
    bool TestTriggerCondition() const;
};

}  // namespace rh
