#pragma once

#include "abilities/BuildingAbility.h"

namespace rh {

/// Victory points for every field fully harvested: RewardAmount + level (pending levels
/// included) for each field completed while the building stands (wired to the fields'
/// OnFullyHarvestedEvent), and a catch-up on the building's own build or upgrade, as for the
/// imperial spaces (OnBuildingBuiltOrUpgraded).
class GainVPWhenFieldFullyHarvestedAbility : public BuildingAbility {
public:
    std::int32_t RewardAmount = 0;

    std::int32_t GetRewardQuantity() const override;
    const char* AbilityTypeName() const override { return "GainVPWhenFieldFullyHarvestedAbility"; }

    /// Wired to the building's OnBuildingBuiltOrUpgradeEvent (sender: the building).
    void OnBuildingBuiltOrUpgraded(SceneObject* sender);
    void ApplyReward(std::int32_t quantity);
    std::int32_t CalculateNumberOfFullyHarvestedFields() const;

    /// Wired to the building's OnBuildingUpgradeRevokeEvent: an undone upgrade takes back the
    /// building's use that its payment marked.
    void OnUpgradeRevoked(SceneObject* sender);
    /// Wired to the harvests' revoke (sender: the harvesting box undone): when the undo empties a
    /// full field while the building stands, the use its payment marked is taken back.
    void Undo(SceneObject* sender);
protected:
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
