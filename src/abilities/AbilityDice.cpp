/*
 * Finds, removes and converts the round's dice, working on the lists that EmpireServices hands
 * out. Dice are matched by object identity, never by value, and a missing list is treated as an
 * empty one.
 */
#include "abilities/AbilityDice.h"

#include <algorithm>

#include "commands/EmpireServices.h"
#include "dice/DiceResource.h"
#include "dice/DiceWorker.h"
#include "treasury/ResourceContainer.h"

namespace rh::ability_dice {

std::vector<std::shared_ptr<DiceResource>> ResourceDiceShowing(const EmpireServices& empire, const Resource* resource) {
    std::vector<std::shared_ptr<DiceResource>> out;
    if (const auto* dice = empire.GetDiceResource())
        for (const auto& d : *dice)
            if (d && (!resource || d->Result().resource == resource)) out.push_back(d);
    return out;
}

DicePtr Find(const EmpireServices& empire, const Dice* die) {
    if (const auto* dice = empire.GetDiceResource())
        for (const auto& d : *dice)
            if (d.get() == die) return d;
    if (const auto* dice = empire.GetDiceWorker())
        for (const auto& d : *dice)
            if (d.get() == die) return d;
    return nullptr;
}

namespace {
// A template because the two round lists hold different die types.
template <class List>
bool EraseFrom(List* list, const Dice* die) {
    if (!list) return false;
    auto at = std::find_if(list->begin(), list->end(), [die](const auto& d) { return d.get() == die; });
    if (at == list->end()) return false;
    list->erase(at);
    return true;
}
}  // namespace

// Erasing drops the list's share of the die. A caller holding only a raw pointer should call Find
// first and keep the result, or the die may be destroyed here.
bool Remove(const EmpireServices& empire, const Dice* die) {
    return EraseFrom(empire.GetDiceResource(), die) || EraseFrom(empire.GetDiceWorker(), die);
}

// Uses the result the die shows at the time of the call, so it must run before a re-roll changes
// it.
void TakeBackResult(const EmpireServices& empire, const Dice& die, bool triggerSpentEvent) {
    if (const auto* resource = dynamic_cast<const DiceResource*>(&die)) {
        const ResourceContainer result = resource->Result();
        // A face without a resource or with quantity 0 gave nothing, so nothing is taken back.
        if (result.resource && result.Quantity > 0) empire.ResourceSink(result, DiscountType::None, triggerSpentEvent);
    } else if (const auto* worker = dynamic_cast<const DiceWorker*>(&die)) {
        if (worker->Result() > 0) empire.PeonsSink(worker->Result(), PeonAction::Unspecified);
    }
}

std::vector<DicePtr> AsDice(const std::vector<std::shared_ptr<DiceResource>>& dice) {
    // Each pointer is converted to the base type and shares ownership with the original.
    return std::vector<DicePtr>(dice.begin(), dice.end());
}

// The raw pointers own nothing and are valid only while the dice are kept alive elsewhere.
std::vector<Dice*> Raw(const std::vector<DicePtr>& dice) {
    std::vector<Dice*> out;
    for (const auto& d : dice) out.push_back(d.get());
    return out;
}

}  // namespace rh::ability_dice
