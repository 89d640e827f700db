#pragma once

#include "abilities/BuildingAbility.h"

namespace rh {

/// Victory points for every imperial space crossed off on the construction sheet: VPAward +
/// level (pending levels included) for each space crossed off while the building stands (wired
/// to the inner boxes' use), and a catch-up on the building's own build or upgrade that keeps
/// every space crossed off so far paid at the current rate (OnBuildingBuiltOrUpgraded).
class GainVPForEachImperialSpaceAbility : public BuildingAbility {
public:
    std::int32_t VPAward = 0;

    std::int32_t GetRewardQuantity() const override;
    const char* AbilityTypeName() const override { return "GainVPForEachImperialSpaceAbility"; }

    /// Wired to the building's OnBuildingBuiltOrUpgradeEvent (sender: the building).
    void OnBuildingBuiltOrUpgraded(SceneObject* sender);
    /// Marks the building used and pays quantity victory points with their icons.
    void ApplyReward(std::int32_t quantity);
    std::int32_t CalculateNumberOfCrossedOffImperialConstructionBoxes() const;

protected:
    /// Sender: the inner box that was used. Pays when that use crosses off an imperial
    /// construction box (its last inner box paid), so each space pays once whatever the
    /// number of inner boxes it holds.
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
