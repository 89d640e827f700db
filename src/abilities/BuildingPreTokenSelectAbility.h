#pragma once

#include "abilities/BuildingModalAbility.h"

namespace rh {

/// The mark of the modal abilities offered before the favor tokens are chosen.
class BuildingPreTokenSelectAbility : public BuildingModalAbility {
public:
    BuildingAbilityStage ModalStage() const override { return BuildingAbilityStage::PreTokenSelect; }
};

}  // namespace rh
