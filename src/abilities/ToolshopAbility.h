#pragma once

#include "abilities/BuildingAbility.h"

namespace rh {

/// On a harvesting box's harvest (sender: the box), while the building works: level + 1 more
/// units of the harvested resource, with one icon that starts after the harvest's own icons.
class ToolshopAbility : public BuildingAbility {
public:
    const char* AbilityTypeName() const override { return "ToolshopAbility"; }

protected:
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
