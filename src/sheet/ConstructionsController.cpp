/*
 * Treats a flat list of construction boxes as a grid: cell coordinates become list indexes through
 * the grid, and the row, blueprint and sibling logic rests on that mapping. The list is filled
 * first, then each box is linked to its left neighbour, both on waking and before a restore.
 * Saving and restoring go by list position alone, so the order of the boxes must not change
 * between the two. The remaining methods are queries over boxes and bridges, or small resets
 * passed on to each box.
 */
#include "sheet/ConstructionsController.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "sheet/BridgeController.h"
#include "sheet/ConstructionBox.h"
#include "sheet/Grid2d.h"
#include "sheet/ShapeFitMap.h"

namespace rh {

void ConstructionsController::Awake() {
    // A list that is already filled is kept as it is. Filling has to come before the linking,
    // because ConnectSiblings finds its boxes through BoxAt, which reads the list.
    if (Boxes.empty()) HookBoxes();
    ConnectSiblings();
}

void ConstructionsController::HookBoxes() {
    Boxes.clear();
    // Without a grid the search starts at the controller's own object, so the list can still be
    // filled although no cell can be looked up.
    SceneObject& root = Grid ? Grid->Object() : Object();
    for (ConstructionBox* box : root.GetComponentsInChildren<ConstructionBox>(true)) Boxes.push_back(box);
}

void ConstructionsController::ConnectSiblings() {
    if (!Grid) return;
    const GridCells cells = Grid->Cells();
    for (std::int32_t y = 0; y < cells.y; ++y) {
        for (std::int32_t x = 0; x < cells.x; ++x) {
            ConstructionBox* box = BoxAt(x, y);
            // The link stays within one row: the box at (3, 2) gets the one at (2, 2), and the box
            // at (0, 2) gets nullptr.
            if (box) box->LeftSibling = x == 0 ? nullptr : BoxAt(x - 1, y);
        }
    }
}

ConstructionBox* ConstructionsController::BoxAt(std::int32_t cellX, std::int32_t cellY) const {
    if (!Grid) return nullptr;
    const GridCells cells = Grid->Cells();
    if (cellX < 0 || cellY < 0 || cellX >= cells.x || cellY >= cells.y) return nullptr;
    const std::int32_t index = Grid->GetArrangedElementIndex(cellX, cellY);
    // The list may be shorter than the grid, so the index is tested too. The sign is tested before
    // the cast, which would turn -1 into a huge number.
    return index >= 0 && static_cast<std::size_t>(index) < Boxes.size() ? Boxes[static_cast<std::size_t>(index)]
                                                                        : nullptr;
}

BridgeController* ConstructionsController::GetBridge(std::int32_t bridgeId) const {
    for (BridgeController* b : Bridges)
        if (b && b->BridgeId == bridgeId) return b;
    Log::Warning("the construction sheet has no bridge " + std::to_string(bridgeId));
    return nullptr;
}

ConstructionsSaveData ConstructionsController::GenerateSaveData() const {
    ConstructionsSaveData data;
    data.Boxes.reserve(Boxes.size());
    for (const ConstructionBox* box : Boxes) data.Boxes.push_back(box->GenerateSaveDataBox());
    return data;
}

void ConstructionsController::Restore(const ConstructionsSaveData& data) {
    if (Boxes.empty()) HookBoxes();
    ConnectSiblings();
    // With 40 boxes and 38 records, the last two boxes keep the state they had.
    for (std::size_t k = 0; k < Boxes.size() && k < data.Boxes.size(); ++k) Boxes[k]->RestoreBox(data.Boxes[k]);
    // Bridges have no record here; they are refreshed last, when the boxes already hold their
    // restored state.
    for (BridgeController* b : Bridges)
        if (b) b->StatusRefresh();
}

bool ConstructionsController::isAnyConstructionBoxEnlarged() const {
    for (const ConstructionBox* box : Boxes)
        if (box->IsEnlarged) return true;
    return false;
}

void ConstructionsController::ReduceEnlargedConstructionBoxes() {
    for (ConstructionBox* box : Boxes) box->Decrease(false);
}

void ConstructionsController::OnClearShapeMarkers() {
    for (ConstructionBox* box : Boxes) box->IsShapeMarkerVisible = false;
}

bool ConstructionsController::RowCompletionTest(std::int32_t row) const {
    if (!Grid) return false;
    // A missing box fails the row, while a grid of a single column passes without a test.
    for (std::int32_t x = 1; x < Grid->Cells().x; ++x) {
        const ConstructionBox* box = BoxAt(x, row);
        if (!box || !box->IsCrossedOff()) return false;
    }
    return true;
}

bool ConstructionsController::BridgestCompletionTest() const {
    for (const BridgeController* b : Bridges)
        if (b && !b->isBuilt()) return false;
    return true;
}

bool ConstructionsController::BlueprintTestFitsAt(const ShapeSegments& scheme, std::int32_t offsetX,
                                                  std::int32_t offsetY) const {
    // BoxAt's test, with the grid's size read once: the bot asks this for every offset of every
    // blueprint it may drag.
    const GridCells cells = Grid ? Grid->Cells() : GridCells{};
    for (int x = 0; x < kShapeSegmentsSize; ++x) {
        const std::int32_t cellX = offsetX + x;
        // Being outside matters only once a set segment is met, so empty columns of the scheme may
        // hang over the edge. With offsetX -1, scheme column 0 falls on cell -1 and is skipped if
        // empty, and column 1 lands on cell 0.
        const bool columnInside = cellX >= 0 && cellX < cells.x;
        for (int y = 0; y < kShapeSegmentsSize; ++y) {
            if (!scheme[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) continue;
            const std::int32_t cellY = offsetY + y;
            if (!columnInside || cellY < 0 || cellY >= cells.y) return false;
            const std::int32_t index = Grid->GetArrangedElementIndex(cellX, cellY);
            if (index < 0 || static_cast<std::size_t>(index) >= Boxes.size()) return false;
            const ConstructionBox* box = Boxes[static_cast<std::size_t>(index)];
            if (!box || !box->IsCrossedOff() || box->IsShapeBuilt) return false;
        }
    }
    // A scheme with no set segment gets here too, so this test says true where
    // BlueprintTestIfFitsAnywhere says false.
    return true;
}

bool ConstructionsController::BlueprintTestIfFitsAnywhere(const ShapeSegments& scheme) const {
    // The boxes are read once for the whole scan; an empty scheme has no offsets.
    return !ShapeFitMap(*this).Offsets(scheme).empty();
}

std::vector<ConstructionBox*> ConstructionsController::ImperialBoxes() const {
    std::vector<ConstructionBox*> out;
    for (ConstructionBox* box : Boxes)
        if (box->IsImperial) out.push_back(box);
    return out;
}

}  // namespace rh
