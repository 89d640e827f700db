#pragma once

#include "sheet/ResourceDisplaySaveData.h"
#include "sheet/EmpireElementSaveData.h"

namespace rh {

/// A harvesting box in the game save: its base part and its resource display's record.
struct HarvestingBoxSaveData : EmpireElementSaveData {
    static constexpr const char* kTypeName = "HarvestingBoxSaveData";

    ResourceDisplaySaveData ResourceDisplayData;

    template <class V>
    void Fields(V& v) {
        EmpireElementSaveData::Fields(v);
        v("ResourceDisplayData", ResourceDisplayData);
    }
};

}  // namespace rh
