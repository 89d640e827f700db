#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "abilities/ResourceContainersAbilitySaveData.h"
#include "village/BuildingAbilitySaveData.h"

namespace rh {

/// The record of the resource-counting abilities: the current counters and one snapshot per undoable step (oldest first).
struct ResourceContainersSnapshotsAbilitySaveData : BuildingAbilitySaveData {
    static constexpr const char* kTypeName = "ResourceContainersSnapshotsAbilitySaveData";

    ResourceContainersAbilitySaveData CurrentState;
    std::vector<ResourceContainersAbilitySaveData> Snapshots;

    std::unique_ptr<BuildingAbilitySaveData> Clone() const override { return std::make_unique<ResourceContainersSnapshotsAbilitySaveData>(*this); }

    template <class V>
    void Fields(V& v) {
        v("CurrentState", CurrentState);
        v("Snapshots", Snapshots);
    }
};

}  // namespace rh
