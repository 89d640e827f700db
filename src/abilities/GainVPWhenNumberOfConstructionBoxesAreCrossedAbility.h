#pragma once

#include <cstdint>

#include "abilities/SimpleCounterAbility.h"

namespace rh {

/// Crossing off ConstructionBoxesNumber construction boxes in a round pays AwardVP + level
/// victory points, when the count reaches the number exactly. Listens to the boxes' status
/// change, which also reports a box uncrossed by an undo, so it follows undo by itself.
/// Counter: the boxes crossed off this round.
class GainVPWhenNumberOfConstructionBoxesAreCrossedAbility : public SimpleCounterAbility {
public:
    std::int32_t AwardVP = 1;
    std::int32_t ConstructionBoxesNumber = 1;

    std::int32_t GetRewardQuantity() const override;
    const char* AbilityTypeName() const override { return "GainVPWhenNumberOfConstructionBoxesAreCrossedAbility"; }

protected:
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
