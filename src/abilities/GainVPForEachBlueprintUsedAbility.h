#pragma once

#include "abilities/BuildingAbility.h"

namespace rh {

/// On the building's own build or upgrade (sender: the building), once it is built: the first
/// time VPAward for each level including the pending ones, later VPAward for each upgrade.
class GainVPForEachBlueprintUsedAbility : public BuildingAbility {
public:
    std::int32_t VPAward = 0;

    std::int32_t CalculateRewardQuantity() const;
    const char* AbilityTypeName() const override { return "GainVPForEachBlueprintUsedAbility"; }

    /// Wired to the building's OnBuildingUpgradeRevokeEvent: an undone upgrade takes back the
    /// building's use that its payment marked.
    void OnUpgradeRevoked(SceneObject* sender);
protected:
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
