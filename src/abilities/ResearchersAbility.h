#pragma once

#include "abilities/BuildingAbility.h"

namespace rh {

/// At the outro of the last round, while the building works: level + 1 victory points for every
/// storage box used in the whole village, and the outro lengthened by OutroDelay seconds for
/// each of them and one more, so that the icons can fly.
class ResearchersAbility : public BuildingAbility {
public:
    /// Seconds.
    float OutroDelay = 0.0f;

    const char* AbilityTypeName() const override { return "ResearchersAbility"; }

protected:
    bool PerformAction(SceneObject* sender) override;
};

}  // namespace rh
