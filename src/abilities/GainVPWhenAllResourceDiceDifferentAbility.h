#pragma once

#include "abilities/BuildingAbility.h"

namespace rh {

/// After the roll, when no two resource dice show the same resource: Award + level victory
/// points. Acts whenever the building works, rewarded or not.
class GainVPWhenAllResourceDiceDifferentAbility : public BuildingAbility {
public:
    std::int32_t Award = 0;

    std::int32_t GetRewardQuantity() const override { return Award + BuildingLevel(); }
    const char* AbilityTypeName() const override { return "GainVPWhenAllResourceDiceDifferentAbility"; }

protected:
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
