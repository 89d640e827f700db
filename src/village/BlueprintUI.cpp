/*
 * Draws a building's shape as a grid of cells: Setup finds the scheme, BlueprintGenerate replaces
 * the old cells and SpawnSegment makes each new one.
 */
#include "village/BlueprintUI.h"

#include <vector>

#include "platform/content/TemplateLibrary.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/GridLayout.h"
#include "village/BlueprintUISegment.h"
#include "village/BuildingController.h"
#include "village/BuildingShape.h"
#include "village/BuildingShapeScheme.h"

namespace rh {

void BlueprintUI::Setup(const BuildingController& building) {
    const BuildingShape* shape = building.Object().GetComponentInChildren<BuildingShape>(true);
    if (shape && shape->Scheme) BlueprintGenerate(*shape->Scheme);
}

void BlueprintUI::BlueprintGenerate(const BuildingShapeScheme& scheme) {
    if (!Grid) return;
    // The children are collected first, so destroying them cannot disturb the walk by index.
    std::vector<SceneObject*> old;
    for (std::size_t i = 0; i < Grid->Object().ChildCount(); ++i) old.push_back(Grid->Object().Child(i));
    for (SceneObject* o : old) GetEngine().Destroy(*o);
    // Tested after the clearing, so an empty scheme still removes the previous picture.
    if (scheme.IsEmpty()) return;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    scheme.CalculateMinMax(minX, minY, maxX, maxY);
    // Both bounds are inclusive, hence the + 1: x from 1 to 3 gives 3 columns.
    Grid->columns = maxX - minX + 1;
    // Rows form the outer loop so that cells are created row by row, although Segments is indexed
    // by column first.
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x)
            SpawnSegment(scheme.Segments[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]);
    Grid->Arrange();
}

BlueprintUISegment* BlueprintUI::SpawnSegment(bool isVisible) {
    if (!Grid || !SegmentUITemplate) return nullptr;
    SceneObject* copy = Instantiate(*SegmentUITemplate, &Grid->Object());
    if (!copy) return nullptr;
    BlueprintUISegment* segment = copy->GetComponent<BlueprintUISegment>();
    if (segment) segment->SetVisible(isVisible);
    return segment;
}

}  // namespace rh
