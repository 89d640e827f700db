#pragma once

#include "abilities/BuildingAbility.h"
#include "treasury/ResourceContainer.h"

namespace rh {

/// After the roll, when every resource die shows the same resource (or there are none): a
/// resource award and a victory-point award. The main one (the points when IsVPMainAward, else
/// the resource) grows with the level; the other is flat. Acts only when the dice agree.
class GainResourceAndVPWhenAllResourceDiceSameAbility : public BuildingAbility {
public:
    ResourceContainer ResourceAward;
    std::int32_t VPAward = 0;
    bool IsVPMainAward = true;

    bool isResourceMainReward() const { return !IsVPMainAward; }
    std::int32_t GetRewardQuantity() const override;
    const char* AbilityTypeName() const override { return "GainResourceAndVPWhenAllResourceDiceSameAbility"; }

protected:
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
