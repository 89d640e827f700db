#pragma once

#include <cstdint>

#include "abilities/GatheringBoxesAbility.h"

namespace rh {

/// Two harvests in a row of different resources give AwardVP + level victory points, and the
/// two are used up.
class GainVPWhenDifferentResourcesHarvestedAbility : public GatheringBoxesAbility {
public:
    std::int32_t AwardVP = 1;

    std::int32_t GetRewardQuantity() const override;
    const char* AbilityTypeName() const override { return "GainVPWhenDifferentResourcesHarvestedAbility"; }

protected:
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
