/*
 * Tests the round's resource dice list and shortens it by its last entry, treating a missing list
 * like an empty one.
 */
#include "abilities/AbilityDieGiveUp.h"

#include "commands/EmpireServices.h"
#include "dice/DiceResource.h"

namespace rh::ability_die_give_up {

bool HasResourceDie(const EmpireServices& empire) {
    const auto* dice = empire.GetDiceResource();
    return dice && !dice->empty();
}

bool GiveUpLastResourceDie(const EmpireServices& empire) {
    auto* dice = empire.GetDiceResource();
    if (!dice || dice->empty()) return false;
    dice->pop_back();
    return true;
}

}  // namespace rh::ability_die_give_up
