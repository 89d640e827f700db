#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "sheet/ConstructionsSaveData.h"
#include "sheet/ShapeSegments.h"

namespace rh {

class BridgeController;
class ConstructionBox;
class Grid2d;

/// The construction sheet: a grid of construction boxes (the grid object's children, laid
/// out column by column) and the bridges to the fields. Made from one template, never from a
/// set; its boxes keep their template positions across a save.
class ConstructionsController : public Component {
public:
    Grid2d* Grid = nullptr;
    std::vector<BridgeController*> Bridges;
    /// Every construction box in child order of the grid; cell (x, y) is at
    /// Grid->GetArrangedElementIndex(x, y). Filled by HookBoxes when the template leaves it empty.
    std::vector<ConstructionBox*> Boxes;

    /// The first bridge with that id; nullptr (and a warning) when there is none.
    BridgeController* GetBridge(std::int32_t bridgeId) const;
    /// The box in a cell; nullptr outside the grid.
    ConstructionBox* BoxAt(std::int32_t cellX, std::int32_t cellY) const;

    ConstructionsSaveData GenerateSaveData() const;
    /// The k-th box from the k-th record while both exist, then every bridge refreshes
    /// (without events).
    void Restore(const ConstructionsSaveData& data);

    bool isAnyConstructionBoxEnlarged() const;
    void ReduceEnlargedConstructionBoxes();
    void OnClearShapeMarkers();
    /// Every box of the row in columns 1 to the last is crossed off (column 0 is not tested).
    bool RowCompletionTest(std::int32_t row) const;
    /// Every bridge built (true for none).
    bool BridgestCompletionTest() const;
    /// Whether the scheme fits at some offset: every set segment on a crossed-off box that
    /// holds no shape. False for an empty scheme.
    bool BlueprintTestIfFitsAnywhere(const ShapeSegments& scheme) const;
    bool BlueprintTestFitsAt(const ShapeSegments& scheme, std::int32_t offsetX, std::int32_t offsetY) const;
    std::vector<ConstructionBox*> ImperialBoxes() const;

    /// Authoring tools, also run when the sheet wakes: Boxes from the grid's children, and
    /// every box's left sibling from the grid.
    void HookBoxes();
    void ConnectSiblings();

protected:
    void Awake() override;
};

}  // namespace rh
