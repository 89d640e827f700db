#pragma once

#include <cstdint>
#include <vector>

#include "sheet/ElementsMatrix.h"
#include "sheet/FieldsSaveData.h"

namespace rh {

class ElementsLibrary;
class FieldController;

/// The fields: made from the empire's fields set on a new game, each given its bridge id by
/// its place among the children; rebuilt from their records (template by library and key) on
/// resume, never from the set again.
class FieldsController : public ElementsMatrix {
public:
    /// The bridge id of the k-th field.
    std::vector<std::int32_t> BridgesId;

    void Populate(const ElementsSet* elements) override;
    std::vector<FieldController*> Fields() const;

    FieldsSaveData GenerateSaveData() const;
    /// Libraries to find each record's template in (the gameplay controller's list).
    void Restore(const FieldsSaveData& data, const std::vector<const ElementsLibrary*>& libraries);
};

}  // namespace rh
