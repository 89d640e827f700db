#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "village/BuildingAbilitySaveData.h"

namespace rh {

/// The record of the abilities that gather different harvested resources in a round: the resource names gathered so far and one snapshot of them per undoable step (oldest first).
struct GatheringBoxesAbilitySaveData : BuildingAbilitySaveData {
    static constexpr const char* kTypeName = "GatheringBoxesAbilitySaveData";

    std::vector<std::string> HarvestedResources;
    std::vector<std::vector<std::string>> Snapshots;

    std::unique_ptr<BuildingAbilitySaveData> Clone() const override { return std::make_unique<GatheringBoxesAbilitySaveData>(*this); }

    template <class V>
    void Fields(V& v) {
        v("HarvestedResources", HarvestedResources);
        v("Snapshots", Snapshots);
    }
};

}  // namespace rh
