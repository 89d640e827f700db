#pragma once

#include "abilities/BuildingAbility.h"
#include "treasury/ResourceContainer.h"

namespace rh {

/// After the roll, when no two resource dice show the same resource: Award's resource,
/// Award.Quantity + level units at once, with one icon. Acts whenever the building works.
class GainResourceWhenAllResourceDiceDifferentAbility : public BuildingAbility {
public:
    ResourceContainer Award;

    std::int32_t GetRewardQuantity() const override { return Award.Quantity + BuildingLevel(); }
    const char* AbilityTypeName() const override { return "GainResourceWhenAllResourceDiceDifferentAbility"; }

protected:
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
