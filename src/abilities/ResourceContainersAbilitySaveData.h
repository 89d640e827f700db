#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "village/BuildingAbilitySaveData.h"

namespace rh {

/// Counters by resource name and how often the ability acted; only ever held inside a ResourceContainersSnapshotsAbilitySaveData.
struct ResourceContainersAbilitySaveData : BuildingAbilitySaveData {
    static constexpr const char* kTypeName = "ResourceContainersAbilitySaveData";

    std::vector<std::pair<std::string, std::int32_t>> Containers;
    std::int32_t AbilityActivatedCounter = 0;

    std::unique_ptr<BuildingAbilitySaveData> Clone() const override { return std::make_unique<ResourceContainersAbilitySaveData>(*this); }

    template <class V>
    void Fields(V& v) {
        v("Containers", Containers);
        v("AbilityActivatedCounter", AbilityActivatedCounter);
    }
};

}  // namespace rh
