#pragma once

namespace rh {

class EmpireServices;

/// The pre-roll abilities that trade one of the round's resource dice away before it is rolled.
namespace ability_die_give_up {

/// The round has a resource die to give up.
bool HasResourceDie(const EmpireServices& empire);
/// Takes the last resource die out of the round's roll; false when there is none. The next
/// round starts again with all the game's dice.
bool GiveUpLastResourceDie(const EmpireServices& empire);

}  // namespace ability_die_give_up

}  // namespace rh
