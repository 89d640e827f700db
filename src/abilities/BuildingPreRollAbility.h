#pragma once

#include "abilities/BuildingModalAbility.h"

namespace rh {

/// The mark of the modal abilities offered before the dice are rolled.
class BuildingPreRollAbility : public BuildingModalAbility {
public:
    BuildingAbilityStage ModalStage() const override { return BuildingAbilityStage::PreRoll; }
};

}  // namespace rh
