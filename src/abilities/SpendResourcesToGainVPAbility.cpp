/*
 * Adds up spending per resource, works out how many whole recipes it covers, then removes those
 * recipes and pays for them in one go. What is left over stays in the counters for the next
 * spending.
 */
#include "abilities/SpendResourcesToGainVPAbility.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "treasury/Resource.h"

namespace rh {

std::int32_t SpendResourcesToGainVPAbility::GetRewardQuantity() const { return RewardVP + BuildingLevel(); }

float SpendResourcesToGainVPAbility::NumberOfTimesRequiredAmountWasSpent(const ResourceContainer& counter) const {
    // Resources are matched by name, not by pointer. An entry quantity of 0 gives 0, which avoids
    // a division by zero.
    for (const ResourceContainer& entry : ResourcesToSpend)
        if (entry.resource && counter.resource && entry.resource->Name() == counter.resource->Name())
            return entry.Quantity > 0 ? static_cast<float>(counter.Quantity) / static_cast<float>(entry.Quantity) : 0.0f;
    return 0.0f;
}

std::int32_t SpendResourcesToGainVPAbility::NumberOfTimesTotalRequiredAmountWasSpent() const {
    // Without this return, least would keep the largest float, which does not fit the integer cast
    // below.
    if (ResourcesCounters.empty()) return 0;
    float least = std::numeric_limits<float>::max();
    // The scarcest resource decides. For a recipe of 2 and 1 with 5 and 3 counted, the ratios are
    // 2.5 and 3, so 2 recipes are covered and 1 unit of each remains.
    for (const ResourceContainer& counter : ResourcesCounters)
        least = std::min(least, NumberOfTimesRequiredAmountWasSpent(counter));
    return std::max(0, static_cast<std::int32_t>(std::trunc(least)));
}

bool SpendResourcesToGainVPAbility::TestTriggerCondition() const { return NumberOfTimesTotalRequiredAmountWasSpent() > 0; }

void SpendResourcesToGainVPAbility::UpdateCounters(std::int32_t activations) {
    for (const ResourceContainer& entry : ResourcesToSpend)
        DecreaseCounter(ResourceContainer(entry.resource, entry.Quantity * activations));
    AbilityActivatedCounter += activations;
}

bool SpendResourcesToGainVPAbility::PerformAction(SceneObject*) {
    if (!IsBuildingWorking()) return false;
    IncreaseCounter(LastSpent());
    if (!TestTriggerCondition()) return false;
    // Must be read before UpdateCounters, which lowers the counts it is derived from.
    const std::int32_t n = NumberOfTimesTotalRequiredAmountWasSpent();
    UpdateCounters(n);
    RewardVPGainWithVFX(n * GetRewardQuantity());
    return true;
}

}  // namespace rh
