/*
 * Builds child objects from templates, either a whole set at once through Populate or one at a
 * time from a save record through CopyFromRecord. Populate places each copy on the grid and hands
 * it its template ids, whereas CopyFromRecord leaves position and ids to its caller. Both make the
 * copies children of this object, so Flush removes them all alike.
 */
#include "sheet/ElementsMatrix.h"

#include <string>
#include <vector>

#include "platform/content/TemplateLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "sheet/ElementsLibrary.h"
#include "sheet/ElementsSet.h"
#include "sheet/EmpireElement.h"
#include "sheet/EmpireElementSaveData.h"
#include "sheet/Grid2d.h"

namespace rh {

void ElementsMatrix::Populate(const ElementsSet* elements) {
    if (elements) elementsSet_ = elements;
    if (!elementsSet_) return;
    Grid2d* grid = GetComponent<Grid2d>();
    // Returns before Flush, so a matrix without a grid keeps the children it has.
    if (!grid) {
        Log::Warning("elements matrix " + Object().Name() + " has no Grid2d");
        return;
    }
    Flush();
    const GridCells cells = elementsSet_->Cells();
    for (std::int32_t cellY = 0; cellY < cells.y; ++cellY) {
        for (std::int32_t cellX = 0; cellX < cells.x; ++cellX) {
            const Template* t = elementsSet_->GetCell(cellX, cellY);
            // An empty cell leaves a gap; the cells after it keep their own positions.
            if (!t) continue;
            SceneObject* copy = Instantiate(*t, &Object());
            if (!copy) continue;
            const Vec2 p = grid->GetPosition(cellX, cellY);
            copy->SetWorldPosition(Vec3{p.x, p.y, 0.0f});
            copy->localRotation = Quat{};
            if (auto* element = copy->GetComponent<EmpireElement>()) {
                // The ids go in before Setup, so that whatever Setup does can already rely on
                // them.
                element->TemplateInfoSet(elementsSet_->GetTemplateId(cellX, cellY),
                                         elementsSet_->GetTemplateLibraryId());
                element->Setup();
            }
        }
    }
}

void ElementsMatrix::Flush() {
    // Destroy detaches at once, so the list is copied before the first one goes.
    std::vector<SceneObject*> children;
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) children.push_back(Object().Child(i));
    for (SceneObject* c : children) GetEngine().Destroy(*c);
}

SceneObject* ElementsMatrix::CopyFromRecord(const EmpireElementSaveData& record,
                                            const std::vector<const ElementsLibrary*>& libraries,
                                            std::string_view missing) {
    const ElementsLibrary* library = ElementsLibrary::Find(libraries, record.TemplateLibraryId);
    const Template* t = library ? library->GetElement(record.TemplateId) : nullptr;
    // One warning covers both an unknown library and an unknown key. GetElement has already logged
    // its own in the second case.
    if (!t) {
        Log::Warning(std::string(missing) + " template " + std::to_string(record.TemplateId) + " in library " +
                     std::to_string(record.TemplateLibraryId));
        return nullptr;
    }
    SceneObject* copy = Instantiate(*t, &Object());
    if (copy) copy->localRotation = Quat{};
    return copy;
}

}  // namespace rh
