#pragma once

#include <cstdint>

#include "abilities/SpendResourcesToGainVPAbility.h"

namespace rh {

/// The recipe pays the flat RewardVP per activation, at most InitialActivationLimit + level
/// times a round (the number the description shows); spending beyond stays counted and pays
/// nothing.
class SpendResourcesToGainVPLimitedTimesAbility : public SpendResourcesToGainVPAbility {
public:
    std::int32_t InitialActivationLimit = 1;

    std::int32_t GetRewardQuantity() const override;
    std::int32_t AllowedActivationLimit() const { return GetRewardQuantity(); }
    const char* AbilityTypeName() const override { return "SpendResourcesToGainVPLimitedTimesAbility"; }

protected:
    bool PerformAction(SceneObject* sender) override;
    bool TestTriggerCondition() const override;
};

}  // namespace rh
