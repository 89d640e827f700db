#pragma once

#include <vector>

#include "village/BuildingSaveData.h"

namespace rh {

/// The village's record in the game save (EmpireSaveData.VillageData): one BuildingSaveData
/// per building, in the village's child order.
struct VillageSaveData {
    static constexpr const char* kTypeName = "VillageSaveData";

    std::vector<BuildingSaveData> Buildings;

    template <class V>
    void Fields(V& v) {
        v("Buildings", Buildings);
    }
};

}  // namespace rh
