#pragma once

#include <cstdint>

#include "abilities/BuildingContent.h"
#include "sheet/ShapeSegments.h"

namespace rh {

class Button;
class ItemsSelectorMulti;
class SceneObject;

/// A blueprint-drawing content: while its building works and has no blueprint, the player
/// turns on exactly SelectedItemsMax cells of a DrawingSizeX x DrawingSizeY grid and draws
/// them as the blueprint of the building's shape (a CommandBlueprintSet). The grid's cells are
/// the drawing's entries (SelectableBlueprintDrawing, from its item template), laid out
/// DrawingSizeX to a row and read row by row.
class BastsAltarContent : public BuildingContent {
public:
    Button* ButtonGenerateBlueprint = nullptr;
    SceneObject* ButtonsSection = nullptr;
    ItemsSelectorMulti* BlueprintDrawing = nullptr;
    /// Cells per row and rows; each at most 5 (the blueprint grid).
    std::int32_t DrawingSizeX = 3;
    std::int32_t DrawingSizeY = 3;

    PopupType GetPopupType() const override { return IsWorking() ? PopupType::Cancel : PopupType::OkCancel; }
    void Refresh(bool isPreviewMode, bool isBuildingUnlockedInPreviewMode) override;

    /// A game is running, the building works and its blueprint is empty.
    bool IsWorking() const;
    void GenerateBlueprint();
    void OnBlueprintDrawingSelectionChanged();

    /// The segments the drawing's cells stand for now: cell y * DrawingSizeX + x is [x][y].
    ShapeSegments DrawnSegments() const;

private:
    void ButtonGenerateRefresh();
};

}  // namespace rh
