#pragma once

#include <cstdint>
#include <vector>

#include "sheet/InnerBoxSaveData.h"

namespace rh {

/// One storage box: whether its tier was open and whether it is used, then one record per
/// inner box child.
struct StorageBoxSaveData {
    static constexpr const char* kTypeName = "StorageBoxSaveData";

    bool IsAvailable = false;
    std::int32_t UsageCounter = 0;
    std::vector<InnerBoxSaveData> InnerBoxes;

    template <class V>
    void Fields(V& v) {
        v("IsAvailable", IsAvailable);
        v("UsageCounter", UsageCounter);
        v("InnerBoxes", InnerBoxes);
    }
};

/// A building's storage (inside its popup): the highest open tier and one record per storage
/// box child.
struct BuildingStorageSaveData {
    static constexpr const char* kTypeName = "BuildingStorageSaveData";

    std::int32_t HighestAvailableTier = 0;
    std::vector<StorageBoxSaveData> Boxes;

    template <class V>
    void Fields(V& v) {
        v("HighestAvailableTier", HighestAvailableTier);
        v("Boxes", Boxes);
    }
};

}  // namespace rh
