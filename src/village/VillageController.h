#pragma once

#include <cstdint>
#include <vector>

#include "sheet/ElementsMatrix.h"
#include "village/VillageSaveData.h"

namespace rh {

class BuildingController;
class ElementsLibrary;

/// The village: the buildings of the village set, one per cell of its grid (by default three
/// columns, two rows). Made from the set on a new game; rebuilt from the buildings' records
/// (template by library id and key, at the saved position) on resume, never from the set.
class VillageController : public ElementsMatrix {
public:
    /// The buildings in child order.
    std::vector<BuildingController*> Buildings() const;
    /// The building at that position among the children; nullptr at or beyond the count.
    BuildingController* GetBuilding(std::int32_t buildingIndex) const;
    std::int32_t GetBuildingsNumber() const;

    VillageSaveData GenerateSaveData() const;
    /// Libraries to find each record's template in (the gameplay controller's list). A record
    /// whose template is gone is logged and skipped.
    void Restore(const VillageSaveData& data, const std::vector<const ElementsLibrary*>& libraries);
};

}  // namespace rh
