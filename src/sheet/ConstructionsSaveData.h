#pragma once

#include <vector>

#include "sheet/ConstructionBoxSaveData.h"

namespace rh {

/// The construction sheet's record in the game save (EmpireSaveData.ConstructionsData): one
/// record per construction box, in child order.
struct ConstructionsSaveData {
    static constexpr const char* kTypeName = "ConstructionsSaveData";

    std::vector<ConstructionBoxSaveData> Boxes;

    template <class V>
    void Fields(V& v) {
        v("Boxes", Boxes);
    }
};

}  // namespace rh
