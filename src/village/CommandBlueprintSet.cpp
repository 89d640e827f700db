/*
 * Swaps a shape's blueprint for a drawn one and back. FromDrawing folds a flat list of items into
 * the fixed array, and the constructor turns such an array into the nested lists that the command
 * keeps as its fields. Execute notes the treasury and the old blueprint before it changes the
 * shape, and Undo relies on both notes.
 */
#include "village/CommandBlueprintSet.h"

#include "village/BuildingShapeController.h"

namespace rh {

CommandBlueprintSet::CommandBlueprintSet(std::int32_t shapeElementId, const ShapeSegments& blueprintSegments)
    : CommandKind(shapeElementId), newBlueprintSegments(ToColumns(blueprintSegments)) {}

std::vector<std::vector<bool>> CommandBlueprintSet::ToColumns(const ShapeSegments& segments) {
    std::vector<std::vector<bool>> columns;
    for (const auto& column : segments) columns.emplace_back(column.begin(), column.end());
    return columns;
}

ShapeSegments CommandBlueprintSet::ToSegments(const std::vector<std::vector<bool>>& columns) {
    ShapeSegments out{};
    for (std::size_t x = 0; x < columns.size() && x < out.size(); ++x)
        for (std::size_t y = 0; y < columns[x].size() && y < out[x].size(); ++y) out[x][y] = columns[x][y];
    return out;
}

ShapeSegments CommandBlueprintSet::FromDrawing(const std::vector<bool>& items, int width) {
    ShapeSegments out{};
    // A zero width would divide by zero below, and a negative one would become a huge unsigned
    // number.
    if (width <= 0) return out;
    for (std::size_t k = 0; k < items.size(); ++k) {
        // With a width of 5, item 7 lands at x = 2, y = 1.
        const std::size_t x = k % static_cast<std::size_t>(width);
        const std::size_t y = k / static_cast<std::size_t>(width);
        if (x < out.size() && y < out[x].size()) out[x][y] = items[k];
    }
    return out;
}

bool CommandBlueprintSet::Validate() const { return ElementAs<BuildingShapeController>() != nullptr; }

void CommandBlueprintSet::Execute() {
    BuildingShapeController* shape = ElementAs<BuildingShapeController>();
    if (!shape) return;
    TreasurySnapshot();
    // Cleared so that a repeated Execute on a default blueprint does not keep an older drawing for
    // Undo.
    previousBlueprintSegments.reset();
    if (shape->IsBlueprintDrawn()) previousBlueprintSegments = ToColumns(shape->CurrentBlueprint());
    shape->BlueprintSet(Segments(), true);
}

void CommandBlueprintSet::Undo() {
    TreasuryRestore();
    BuildingShapeController* shape = ElementAs<BuildingShapeController>();
    if (!shape) return;
    // A drawn blueprint without a single set cell still counts as a value here and is restored as
    // drawn.
    if (previousBlueprintSegments)
        shape->BlueprintRestoreSegments(ToSegments(*previousBlueprintSegments), true);
    else
        shape->BlueprintRestoreDefaultSegments(true);
}

bool CommandBlueprintSet::FitsTarget(const RegisteredElement* target) const {
    return dynamic_cast<const BuildingShapeController*>(target) != nullptr;
}

}  // namespace rh
