#pragma once

#include "sheet/ElementsSet.h"

namespace rh {

/// The fields of the sheet: by default 4 columns, 1 row.
class FieldsElementsSet : public ElementsSet {
public:
    FieldsElementsSet() : ElementsSet(GridCells{4, 1}) {}
};

}  // namespace rh
