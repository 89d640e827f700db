#pragma once

#include "abilities/BuildingAbility.h"

namespace rh {

/// At the outro of the last round, once built: level + VPReward victory points for every
/// building of the village with a level above 0, and the outro lengthened by OutroDelay
/// seconds for each of them and one more, so that the icons can fly.
class CityOfSacredGroundAbility : public BuildingAbility {
public:
    std::int32_t VPReward = 0;
    /// Seconds.
    float OutroDelay = 0.0f;

    std::int32_t GetRewardQuantity() const override { return BuildingLevel() + VPReward; }
    const char* AbilityTypeName() const override { return "CityOfSacredGroundAbility"; }

protected:
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
