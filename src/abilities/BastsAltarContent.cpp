/*
 * Lets the player draw a building shape on a grid of cells and turns the drawing into a command.
 * Refresh lays out the grid and shows it while the building can take a blueprint, each selection
 * change updates the button, and GenerateBlueprint reads the cells and hands over a
 * CommandBlueprintSet for the building's shape.
 */
#include "abilities/BastsAltarContent.h"

#include <algorithm>
#include <vector>

#include "abilities/ContentHelpers.h"
#include "abilities/TradingContentHelpers.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "shell/ItemsSelectorMulti.h"
#include "shell/SelectableItem.h"
#include "village/BuildingController.h"
#include "village/BuildingShapeController.h"
#include "village/CommandBlueprintSet.h"

namespace rh {

using namespace content_helpers;

bool BastsAltarContent::IsWorking() const {
    const BuildingController* building = Building();
    return building && IsGameRunning(*building) && building->IsWorking() && building->IsBlueprintEmpty() &&
           building->RetrieveBuildingShapeController();
}

void BastsAltarContent::Refresh(bool isPreviewMode, bool isBuildingUnlockedInPreviewMode) {
    const bool working = !isPreviewMode && IsWorking();
    if (BlueprintDrawing) {
        if (working) {
            // A fresh grid at every refresh: every cell off.
            const std::int32_t cells = std::max(0, DrawingSizeX) * std::max(0, DrawingSizeY);
            BlueprintDrawing->ItemsPerRow = DrawingSizeX;
            BlueprintDrawing->Setup(std::vector<ISelectableContent*>(static_cast<std::size_t>(cells), nullptr));
        } else {
            BlueprintDrawing->Flush();
        }
        SetShown(&BlueprintDrawing->Object(), working);
    }
    SetShown(ButtonsSection, working);
    // Runs after the grid has been set up, because the button's state depends on the grid's
    // selected count.
    if (working) ButtonGenerateRefresh();
    BuildingContent::Refresh(isPreviewMode, isBuildingUnlockedInPreviewMode);
}

void BastsAltarContent::ButtonGenerateRefresh() {
    // The count must match exactly; without a grid the button stays off.
    SetInteractable(ButtonGenerateBlueprint,
                    BlueprintDrawing && BlueprintDrawing->ItemsSelectedCount() == BlueprintDrawing->SelectedItemsMax);
}

void BastsAltarContent::OnBlueprintDrawingSelectionChanged() { ButtonGenerateRefresh(); }

ShapeSegments BastsAltarContent::DrawnSegments() const {
    ShapeSegments segments{};
    if (!BlueprintDrawing) return segments;
    const std::vector<SelectableItem*> cells = BlueprintDrawing->ItemsAll();
    for (std::int32_t y = 0; y < DrawingSizeY && y < kShapeSegmentsSize; ++y)
        for (std::int32_t x = 0; x < DrawingSizeX && x < kShapeSegmentsSize; ++x) {
            // Cells are stored row by row while segments are indexed by x first: with DrawingSizeX
            // 3, cell 7 is x 1, y 2 and lands in segments[1][2].
            const std::size_t k = static_cast<std::size_t>(y * DrawingSizeX + x);
            if (k < cells.size()) segments[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = cells[k]->IsSelected();
        }
    return segments;
}

void BastsAltarContent::GenerateBlueprint() {
    // Tests the conditions again, since the building's state may have changed after the button was
    // enabled.
    if (!BlueprintDrawing || !IsWorking() || BlueprintDrawing->ItemsSelectedCount() != BlueprintDrawing->SelectedItemsMax)
        return;
    // IsWorking has just confirmed both the building and its shape controller, so neither is
    // tested for null here.
    BuildingShapeController* shape = Building()->RetrieveBuildingShapeController();
    SetInteractable(ButtonGenerateBlueprint, false);
    trading_contents::GiveAndClose(*this, "BastsAltarContent",
                                   std::make_unique<CommandBlueprintSet>(shape->ID(), DrawnSegments()));
}

}  // namespace rh
