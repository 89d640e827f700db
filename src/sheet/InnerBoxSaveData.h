#pragma once

#include <vector>

#include "sheet/ResourceDisplaySaveData.h"
#include "sheet/EmpireElementSaveData.h"

namespace rh {

/// An inner box in the game save: its base part, then one record per resource display child.
struct InnerBoxSaveData : EmpireElementSaveData {
    static constexpr const char* kTypeName = "InnerBoxSaveData";

    std::vector<ResourceDisplaySaveData> ResourceDisplaysData;

    template <class V>
    void Fields(V& v) {
        EmpireElementSaveData::Fields(v);
        v("ResourceDisplaysData", ResourceDisplaysData);
    }
};

}  // namespace rh
