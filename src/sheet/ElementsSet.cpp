/*
 * Stores templates column by column and keeps the stored columns in step with the cell counts.
 * Both ways of changing the contents end in SetCells, so each column is as long as cells_.y and
 * GetCell needs only its range test.
 */
#include "sheet/ElementsSet.h"

#include <algorithm>

#include "sheet/ElementsLibrary.h"

namespace rh {

ElementsSet::~ElementsSet() = default;

void ElementsSet::SetCells(GridCells cells) {
    // Negative sizes become zero, as they would turn into huge values in the casts below.
    cells.x = std::max(cells.x, 0);
    cells.y = std::max(cells.y, 0);
    cells_ = cells;
    elements_.resize(static_cast<std::size_t>(cells.x));
    for (auto& column : elements_) column.resize(static_cast<std::size_t>(cells.y), nullptr);
}

void ElementsSet::SetElements(std::vector<std::vector<const Template*>> columns) {
    std::size_t rows = 0;
    for (const auto& c : columns) rows = std::max(rows, c.size());
    elements_ = std::move(columns);
    // Pads the short columns: columns of 3 and 1 templates give 2 by 3 cells, the second column
    // ending in two nullptr.
    SetCells({static_cast<std::int32_t>(elements_.size()), static_cast<std::int32_t>(rows)});
}

const Template* ElementsSet::GetCell(std::int32_t cellX, std::int32_t cellY) const {
    if (cellX < 0 || cellY < 0 || cellX >= cells_.x || cellY >= cells_.y) return nullptr;
    return elements_[static_cast<std::size_t>(cellX)][static_cast<std::size_t>(cellY)];
}

std::int32_t ElementsSet::GetTemplateId(std::int32_t cellX, std::int32_t cellY) const {
    return ElementsLibrary ? ElementsLibrary->GetElementId(GetCell(cellX, cellY)) : -1;
}

std::int32_t ElementsSet::GetTemplateLibraryId() const { return ElementsLibrary ? ElementsLibrary->Id : -1; }

const Template* ElementsSet::GetElement(std::int32_t index) const {
    if (cells_.x <= 0 || index < 0 || index >= ElementsNumber()) return nullptr;
    // With 5 columns, index 7 is column 2 of row 1.
    return GetCell(index % cells_.x, index / cells_.x);
}

}  // namespace rh
