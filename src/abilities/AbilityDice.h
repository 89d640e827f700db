#pragma once

#include <memory>
#include <vector>

namespace rh {

class Dice;
class DiceResource;
class DiceWorker;
class EmpireServices;
class Resource;

/// The round's dice as the abilities handle them: found by the pointer a selector holds, taken
/// out of the round's lists before a re-roll, their old results taken back from the treasury.
namespace ability_dice {

using DicePtr = std::shared_ptr<Dice>;

/// The round's resource dice that show resource (all of them when it is null), in list order.
std::vector<std::shared_ptr<DiceResource>> ResourceDiceShowing(const EmpireServices& empire, const Resource* resource);
/// The die of either round list that is that object; nullptr when neither holds it.
DicePtr Find(const EmpireServices& empire, const Dice* die);
/// Takes the die out of its round list; false when neither list holds it.
bool Remove(const EmpireServices& empire, const Dice* die);
/// Takes back the die's result: a resource die's container (DiscountType None, the spent event
/// raised when asked), a worker die's peons from the general pool.
void TakeBackResult(const EmpireServices& empire, const Dice& die, bool triggerSpentEvent);
std::vector<DicePtr> AsDice(const std::vector<std::shared_ptr<DiceResource>>& dice);
std::vector<Dice*> Raw(const std::vector<DicePtr>& dice);

}  // namespace ability_dice

}  // namespace rh
