#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sheet/ResourceDisplaySaveData.h"
#include "sheet/BuildingStorageSaveData.h"
#include "sheet/EmpireElementSaveData.h"
#include "village/BuildingShapeSaveData.h"

namespace rh {

/// A building box: its base part and its resource display's record.
struct BuildingBoxSaveData : EmpireElementSaveData {
    static constexpr const char* kTypeName = "BuildingBoxSaveData";

    ResourceDisplaySaveData ResourceDisplayData;

    template <class V>
    void Fields(V& v) {
        EmpireElementSaveData::Fields(v);
        v("ResourceDisplayData", ResourceDisplayData);
    }
};

/// A building in the game save. State is BuildingState's number. Storage is left out for a
/// building without one. Each list holds one record per child of that kind, in child order.
/// The ability records join with the building abilities.
struct BuildingSaveData : EmpireElementSaveData {
    static constexpr const char* kTypeName = "BuildingSaveData";

    std::int32_t State = 0;
    std::int32_t Level = 0;
    std::int32_t LevelsPending = 0;
    std::optional<BuildingStorageSaveData> Storage;
    std::vector<BuildingBoxSaveData> Boxes;
    std::vector<BuildingShapeSaveData> Shapes;

    template <class V>
    void Fields(V& v) {
        EmpireElementSaveData::Fields(v);
        v("State", State);
        v("Level", Level);
        v("LevelsPending", LevelsPending);
        v("Storage", Storage);
        v("Boxes", Boxes);
        v("Shapes", Shapes);
    }
};

}  // namespace rh
