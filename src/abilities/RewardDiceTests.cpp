/*
 * Compares the resource dice by first reading their results into a list of resource pointers. The
 * list is built anew on each call, so no state is kept between calls. Missing dice are left out,
 * but a die whose result has no resource stays in as nullptr and is compared like the others.
 */
#include "abilities/RewardDiceTests.h"

#include <algorithm>
#include <vector>

#include "commands/EmpireServices.h"
#include "dice/DiceResource.h"
#include "treasury/ResourceContainer.h"

namespace rh::reward_dice {

namespace {
std::vector<const Resource*> Shown(const EmpireServices& empire) {
    std::vector<const Resource*> out;
    if (const auto* dice = empire.GetDiceResource())
        for (const auto& d : *dice)
            if (d) out.push_back(d->Result().resource);
    return out;
}
}  // namespace

bool AllDifferent(const EmpireServices& empire) {
    std::vector<const Resource*> shown = Shown(empire);
    std::sort(shown.begin(), shown.end());
    // Sorting by address has put equal pointers side by side, so checking neighbours finds a
    // repeat wherever the dice stood.
    return std::adjacent_find(shown.begin(), shown.end()) == shown.end();
}

bool AllSame(const EmpireServices& empire) {
    const std::vector<const Resource*> shown = Shown(empire);
    // With an empty list the lambda never runs, so front() is not called on it.
    return std::all_of(shown.begin(), shown.end(), [&](const Resource* r) { return r == shown.front(); });
}

bool TwoAlike(const EmpireServices& empire) { return !AllDifferent(empire); }

std::int32_t CountShowing(const EmpireServices& empire, const Resource* resource) {
    const std::vector<const Resource*> shown = Shown(empire);
    return static_cast<std::int32_t>(std::count(shown.begin(), shown.end(), resource));
}

}  // namespace rh::reward_dice
