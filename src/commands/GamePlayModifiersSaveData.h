#pragma once

#include <string>
#include <vector>

namespace rh {

/// The play modifiers in the game save (EmpireSaveData.ModifiersData) and in commands'
/// modifier snapshots.
struct GamePlayModifiersSaveData {
    static constexpr const char* kTypeName = "GamePlayModifiersSaveData";

    /// Names of the resources harvested without peons this round, in list order.
    std::vector<std::string> harvestedForFreeResources;

    template <class V>
    void Fields(V& v) {
        v("harvestedForFreeResources", harvestedForFreeResources);
    }
};

}  // namespace rh
