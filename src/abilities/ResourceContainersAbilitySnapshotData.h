#pragma once

#include <cstdint>
#include <vector>

#include "treasury/ResourceContainer.h"

namespace rh {

/// A copy of a spending counter's state, pushed with each treasury snapshot.
struct ResourceContainersAbilitySnapshotData {
    std::vector<ResourceContainer> ResourcesCounters;
    std::int32_t AbilityActivatedCounter = 0;
};

}  // namespace rh
