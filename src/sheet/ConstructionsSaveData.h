#pragma once

namespace rh {

/// The construction sheet's record in the game save (EmpireSaveData.ConstructionsData). Empty for\n/// now: the constructions work adds `Boxes`, one ConstructionBoxSaveData per box in child order.
struct ConstructionsSaveData {
    static constexpr const char* kTypeName = "ConstructionsSaveData";

    template <class V>
    void Fields(V&) {}
};

}  // namespace rh
