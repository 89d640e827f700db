#pragma once

#include "abilities/BuildingAbility.h"

namespace rh {

/// After the roll, when two resource dice show the same resource: PeonsAward + level peons.
/// Unrestricted (with one icon) when PeonsActionLimitedTo is Unspecified; for any other value
/// the peons may be used for construction only (no icon). Acts whenever the building works.
class PeonsGainIf2SameDiceAbility : public BuildingAbility {
public:
    std::int32_t PeonsAward = 0;
    PeonAction PeonsActionLimitedTo = PeonAction::Unspecified;

    std::int32_t GetRewardQuantity() const override { return PeonsAward + BuildingLevel(); }
    const char* AbilityTypeName() const override { return "PeonsGainIf2SameDiceAbility"; }

protected:
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
