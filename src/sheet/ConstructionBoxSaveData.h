#pragma once

#include <vector>

#include "sheet/EmpireElementSaveData.h"
#include "sheet/InnerBoxSaveData.h"

namespace rh {

/// A construction box in the game save; one InnerBoxSaveData per inner box in child order.
struct ConstructionBoxSaveData : EmpireElementSaveData {
    static constexpr const char* kTypeName = "ConstructionBoxSaveData";

    bool IsAvailable = false;
    bool IsShapeBuilt = false;
    std::vector<InnerBoxSaveData> InnerBoxes;

    template <class V>
    void Fields(V& v) {
        EmpireElementSaveData::Fields(v);
        v("IsAvailable", IsAvailable);
        v("IsShapeBuilt", IsShapeBuilt);
        v("InnerBoxes", InnerBoxes);
    }
};

}  // namespace rh
