#pragma once

#include "abilities/BuildingAbility.h"

namespace rh {

/// When the building's own storage has every box used (sender: the storage), while the
/// building works: VictoryPoints, flat, with no icon.
class GainVPWhenAllStorageBoxesUsedAbility : public BuildingAbility {
public:
    std::int32_t VictoryPoints = 0;

    const char* AbilityTypeName() const override { return "GainVPWhenAllStorageBoxesUsedAbility"; }

protected:
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
