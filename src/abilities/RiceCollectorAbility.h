#pragma once

#include <cstdint>

#include "abilities/GatheringBoxesAbility.h"

namespace rh {

/// Every two units of PairOfResource harvested in a round, across harvests, make a pair worth
/// AwardVP + level victory points. At most one unpaired unit waits in the list.
class RiceCollectorAbility : public GatheringBoxesAbility {
public:
    std::int32_t AwardVP = 1;
    const Resource* PairOfResource = nullptr;

    std::int32_t GetRewardQuantity() const override;
    const char* AbilityTypeName() const override { return "RiceCollectorAbility"; }

protected:
    bool PerformAction(SceneObject* sender) override;

private:
    /// The position of the first waiting unit of resource; -1 when there is none.
    std::ptrdiff_t FindPair(const Resource* resource) const;
};

}  // namespace rh
