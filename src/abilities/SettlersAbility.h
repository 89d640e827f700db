#pragma once

#include "abilities/BuildingAbility.h"

namespace rh {

/// After the roll, when two resource dice show the same resource: PeonsAward + level
/// unrestricted peons at once, with one icon. Acts whenever the building works.
class SettlersAbility : public BuildingAbility {
public:
    std::int32_t PeonsAward = 0;

    std::int32_t GetRewardQuantity() const override { return PeonsAward + BuildingLevel(); }
    const char* AbilityTypeName() const override { return "SettlersAbility"; }

protected:
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
