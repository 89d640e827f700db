#pragma once

#include "abilities/BuildingAbility.h"
#include "treasury/ResourceContainer.h"

namespace rh {

/// Grants BonusContainer's resource, its quantity plus the building's level in units, each
/// time its event is raised while the building works; the sender is not looked at.
class AbilityResourceGain : public BuildingAbility {
public:
    ResourceContainer BonusContainer;

    std::int32_t GetRewardQuantity() const override;
    const char* AbilityTypeName() const override { return "AbilityResourceGain"; }

protected:
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
