#pragma once

#include "abilities/BuildingModalAbility.h"

namespace rh {

/// The mark of the modal abilities offered after the dice are rolled.
class BuildingPostRollAbility : public BuildingModalAbility {
public:
    BuildingAbilityStage ModalStage() const override { return BuildingAbilityStage::PostRoll; }
};

}  // namespace rh
