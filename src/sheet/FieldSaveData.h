#pragma once

#include <cstdint>
#include <vector>

#include "sheet/EmpireElementSaveData.h"
#include "sheet/HarvestingBoxSaveData.h"

namespace rh {

/// A field in the game save; one HarvestingBoxSaveData per harvesting box in child order.
struct FieldSaveData : EmpireElementSaveData {
    static constexpr const char* kTypeName = "FieldSaveData";

    bool IsFullyHarvested = false;
    bool IsUnlocked = false;
    std::int32_t BridgeId = 0;
    std::vector<HarvestingBoxSaveData> Boxes;

    template <class V>
    void Fields(V& v) {
        EmpireElementSaveData::Fields(v);
        v("IsFullyHarvested", IsFullyHarvested);
        v("IsUnlocked", IsUnlocked);
        v("BridgeId", BridgeId);
        v("Boxes", Boxes);
    }
};

}  // namespace rh
