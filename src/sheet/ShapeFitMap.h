#pragma once

#include <cstdint>
#include <vector>

#include "sheet/GridCells.h"
#include "sheet/ShapeSegments.h"

namespace rh {

class ConstructionsController;

/// Where a building shape may go on the construction sheet, read once for many fit tests in a
/// row: which cells hold a box that is crossed off and holds no shape. A snapshot: it does not
/// follow the boxes' later changes, so it lives for one question (the bot's look at every
/// shape, a "fits anywhere" scan), never across a command.
class ShapeFitMap {
public:
    /// An offset of a blueprint's cell (0, 0) on the sheet, in cells.
    struct Offset {
        std::int32_t x = 0;
        std::int32_t y = 0;
        bool operator==(const Offset&) const = default;
    };

    explicit ShapeFitMap(const ConstructionsController& sheet);

    /// No cell is free: no blueprint with a segment fits anywhere.
    bool Empty() const { return freeCount_ == 0; }
    /// ConstructionsController::BlueprintTestFitsAt as the boxes stood when the map was made.
    bool FitsAt(const ShapeSegments& scheme, std::int32_t offsetX, std::int32_t offsetY) const;
    /// Every offset where FitsAt holds, rows outer and columns inner, each from
    /// -(kShapeSegmentsSize - 1) up to the sheet's last cell. Empty for an empty scheme.
    std::vector<Offset> Offsets(const ShapeSegments& scheme) const;

private:
    bool Free(std::int32_t x, std::int32_t y) const {
        if (x < 0 || y < 0 || x >= cells_.x || y >= cells_.y) return false;
        if (!freeRows_.empty()) return (freeRows_[static_cast<std::size_t>(y)] >> x) & 1u;
        return free_[static_cast<std::size_t>(x) * static_cast<std::size_t>(cells_.y) +
                     static_cast<std::size_t>(y)];
    }

    /// The per-cell scan, for sheets wider than a row mask holds.
    std::vector<Offset> OffsetsByCell(const ShapeSegments& scheme) const;

    /// Rows fit in one mask up to this many columns.
    static constexpr std::int32_t kRowBits = 64;

    GridCells cells_;
    /// Row by row, the free cells of the row as bits (bit x for column x); empty when the
    /// sheet is wider than kRowBits.
    std::vector<std::uint64_t> freeRows_;
    /// Only for a sheet wider than kRowBits: column by column, cell (x, y) at x * cells_.y + y.
    std::vector<bool> free_;
    std::int32_t freeCount_ = 0;
};

}  // namespace rh
