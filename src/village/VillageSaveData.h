#pragma once

namespace rh {

/// The village's record in the game save (EmpireSaveData.VillageData). Empty for now: the village\n/// work adds `Buildings`, one BuildingSaveData per building in the village's child order.
struct VillageSaveData {
    static constexpr const char* kTypeName = "VillageSaveData";

    template <class V>
    void Fields(V&) {}
};

}  // namespace rh
