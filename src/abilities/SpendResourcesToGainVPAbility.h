#pragma once

#include <cstdint>
#include <vector>

#include "abilities/ResourceContainersAbility.h"

namespace rh {

/// Every time the round's counted spending covers the recipe ResourcesToSpend once more, pays
/// RewardVP + level victory points; the covered recipes are used up and the rest stays
/// counted. Each counter's resource must be in the recipe with a quantity above 0 (the
/// content check makes sure).
class SpendResourcesToGainVPAbility : public ResourceContainersAbility {
public:
    std::int32_t RewardVP = 1;
    std::vector<ResourceContainer> ResourcesToSpend;

    std::int32_t GetRewardQuantity() const override;
    const char* AbilityTypeName() const override { return "SpendResourcesToGainVPAbility"; }

    /// How many times the counter covers its recipe entry; 0 for a counter not in the recipe.
    float NumberOfTimesRequiredAmountWasSpent(const ResourceContainer& counter) const;
    /// How many whole recipes the counted spending covers (0 without counters).
    std::int32_t NumberOfTimesTotalRequiredAmountWasSpent() const;

protected:
    bool PerformAction(SceneObject* sender) override;
    virtual bool TestTriggerCondition() const;
    /// Uses up `activations` recipes and counts them as activations.
    void UpdateCounters(std::int32_t activations);
};

}  // namespace rh
