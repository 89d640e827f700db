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
    /// Wired to the inner boxes' revoke (sender: the inner box undone). When the undo uncrosses
    /// a space that paid while the building stood, the building's use that payment marked is
    /// taken back, so an undone round leaves the building as it found it (the points come back
    /// with the command's treasury).
    void Undo(SceneObject* sender);

    /// Wired to the building's OnBuildingUpgradeRevokeEvent: an undone upgrade takes back the
    /// building's use that its payment marked.
    void OnUpgradeRevoked(SceneObject* sender);
protected:
    /// Sender: the inner box that was used. Pays when that use crosses off an imperial
    /// construction box (its last inner box paid), so each space pays once whatever the
    /// number of inner boxes it holds.
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
