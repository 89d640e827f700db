#pragma once

#include "abilities/BuildingAbility.h"

namespace rh {

/// After the roll: Reward + level victory points when at least two resource dice show
/// ResourceToTest. Acts whenever the building works, rewarded or not.
class CherryGreenwoodAbility : public BuildingAbility {
public:
    std::int32_t Reward = 0;
    const Resource* ResourceToTest = nullptr;

    std::int32_t GetRewardQuantity() const override { return Reward + BuildingLevel(); }
    const char* AbilityTypeName() const override { return "CherryGreenwoodAbility"; }

protected:
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
