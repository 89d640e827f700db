#pragma once

#include "abilities/BuildingAbility.h"

namespace rh {

/// On its event, while the building works: Award + level victory points with their icons; the
/// sender is not looked at.
class FoodFestivalAbility : public BuildingAbility {
public:
    std::int32_t Award = 0;

    std::int32_t GetRewardQuantity() const override { return Award + BuildingLevel(); }
    const char* AbilityTypeName() const override { return "FoodFestivalAbility"; }

protected:
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
