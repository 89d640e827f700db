#pragma once

#include <string>

#include "sheet/ElementsSet.h"

namespace rh {

class VillageTheme;

/// The six buildings of a village set: by default 3 columns, 2 rows.
class BuildingsElementsSet : public ElementsSet {
public:
    /// Localisation key of the village set's name.
    std::string Name;
    const VillageTheme* Theme = nullptr;

    BuildingsElementsSet() : ElementsSet(GridCells{3, 2}) {}
};

}  // namespace rh
