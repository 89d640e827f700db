#pragma once

namespace rh {

/// The fields' record in the game save (EmpireSaveData.FieldsData). Empty for now: the fields and\n/// harvesting work adds `Fields`, one FieldSaveData per field in the controller's child order.
struct FieldsSaveData {
    static constexpr const char* kTypeName = "FieldsSaveData";

    template <class V>
    void Fields(V&) {}
};

}  // namespace rh
