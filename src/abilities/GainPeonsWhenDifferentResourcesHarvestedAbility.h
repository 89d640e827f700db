#pragma once

#include <cstdint>

#include "abilities/GatheringBoxesAbility.h"

namespace rh {

/// Two harvests in a row of different resources give RewardAmount + level peons (for any
/// action), and the two are used up.
class GainPeonsWhenDifferentResourcesHarvestedAbility : public GatheringBoxesAbility {
public:
    std::int32_t RewardAmount = 1;

    std::int32_t GetRewardQuantity() const override;
    const char* AbilityTypeName() const override { return "GainPeonsWhenDifferentResourcesHarvestedAbility"; }

protected:
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
