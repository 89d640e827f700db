#pragma once

#include "abilities/BuildingAbility.h"

namespace rh {

/// On its event, while the building works: level + PeonsReward peons for harvesting only, with
/// no icon; the sender is not looked at.
class AtlantanAcademyAbility : public BuildingAbility {
public:
    std::int32_t PeonsReward = 0;

    std::int32_t GetRewardQuantity() const override { return BuildingLevel() + PeonsReward; }
    const char* AbilityTypeName() const override { return "AtlantanAcademyAbility"; }

protected:
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
