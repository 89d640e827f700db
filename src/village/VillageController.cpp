/*
 * Reads the village's buildings from its object's children and converts them to and from save
 * records. No separate list is held, so lookups and saves follow the current children and their
 * order.
 */
#include "village/VillageController.h"

#include <string>

#include "platform/content/TemplateLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "sheet/ElementsLibrary.h"
#include "village/BuildingController.h"

namespace rh {

std::vector<BuildingController*> VillageController::Buildings() const {
    std::vector<BuildingController*> out;
    for (std::size_t i = 0; i < Object().ChildCount(); ++i)
        if (auto* b = Object().Child(i)->GetComponent<BuildingController>()) out.push_back(b);
    return out;
}

BuildingController* VillageController::GetBuilding(std::int32_t buildingIndex) const {
    // The index counts all children, while Buildings() drops those without a BuildingController;
    // such a child gives nullptr here.
    if (buildingIndex < 0 || static_cast<std::size_t>(buildingIndex) >= Object().ChildCount()) return nullptr;
    return Object().Child(static_cast<std::size_t>(buildingIndex))->GetComponent<BuildingController>();
}

std::int32_t VillageController::GetBuildingsNumber() const { return static_cast<std::int32_t>(Object().ChildCount()); }

VillageSaveData VillageController::GenerateSaveData() const {
    VillageSaveData data;
    const auto& all = Buildings();
    data.Buildings.reserve(all.size());
    for (const BuildingController* b : all) data.Buildings.push_back(b->GenerateSaveDataBuilding());
    return data;
}

void VillageController::Restore(const VillageSaveData& data, const std::vector<const ElementsLibrary*>& libraries) {
    // Runs before the first copy, so it cannot touch the buildings made below.
    Flush();
    for (const BuildingSaveData& record : data.Buildings) {
        SceneObject* copy = CopyFromRecord(record, libraries, "village: no building");
        // One failed record does not stop the rest: if the second of three yields no copy, the
        // first and third are still restored.
        if (!copy) continue;
        if (auto* building = copy->GetComponent<BuildingController>()) building->RestoreBuilding(record);
    }
}

}  // namespace rh
