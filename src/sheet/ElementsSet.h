#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/Asset.h"
#include "sheet/GridCells.h"

namespace rh {

class ElementsLibrary;
class Template;

/// Templates laid out on a grid of cells (configuration asset), all from one library. A new
/// set allocates its cells at its kind's default size; empty cells hold nullptr.
class ElementsSet : public Asset {
public:
    const rh::ElementsLibrary* ElementsLibrary = nullptr;

    ~ElementsSet() override = 0;

    GridCells Cells() const { return cells_; }
    /// Resizes the cells, keeping the templates of the cells both sizes have.
    void SetCells(GridCells cells);
    std::int32_t ElementsNumber() const { return cells_.Count(); }
    /// [cellX][cellY]; the set's Cells() in size.
    const std::vector<std::vector<const Template*>>& Elements() const { return elements_; }
    /// Sets the cells from columns of templates: the column count and the longest column give
    /// the size, shorter columns are padded with empty cells.
    void SetElements(std::vector<std::vector<const Template*>> columns);

    /// The template in a cell; nullptr for an empty cell or one outside the grid.
    const Template* GetCell(std::int32_t cellX, std::int32_t cellY) const;
    /// The library key of the template in a cell; -1 for an empty cell or without a library.
    std::int32_t GetTemplateId(std::int32_t cellX, std::int32_t cellY) const;
    /// The library's Id; -1 without a library.
    std::int32_t GetTemplateLibraryId() const;
    /// The template at index = cellY * columns + cellX (counting along a row); nullptr outside.
    const Template* GetElement(std::int32_t index) const;

protected:
    explicit ElementsSet(GridCells defaultCells) { SetCells(defaultCells); }

private:
    GridCells cells_;
    std::vector<std::vector<const Template*>> elements_;
};

}  // namespace rh
