#pragma once

#include <vector>

#include "sheet/FieldSaveData.h"

namespace rh {

/// The fields' record in the game save (EmpireSaveData.FieldsData): one record per field, in
/// the fields controller's child order.
struct FieldsSaveData {
    static constexpr const char* kTypeName = "FieldsSaveData";

    /// Stored as "Fields" (the member name is taken by the field list of the record protocol).
    std::vector<FieldSaveData> FieldRecords;

    template <class V>
    void Fields(V& v) {
        v("Fields", FieldRecords);
    }
};

}  // namespace rh
