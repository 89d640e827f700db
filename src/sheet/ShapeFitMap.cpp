#include "sheet/ShapeFitMap.h"

#include <algorithm>
#include <bit>

#include "sheet/ConstructionBox.h"
#include "sheet/ConstructionsController.h"
#include "sheet/Grid2d.h"

namespace rh {

namespace {
/// The set cells of a scheme, columns outer and rows inner, and the box they span (only
/// offsets that keep every set cell on the sheet can fit).
struct SetCells {
    ShapeFitMap::Offset cells[kShapeSegmentsSize * kShapeSegmentsSize];
    std::size_t count = 0;
    std::int32_t minX = kShapeSegmentsSize, minY = kShapeSegmentsSize, maxX = 0, maxY = 0;
};

SetCells SetCellsOf(const ShapeSegments& scheme) {
    SetCells out;
    for (int x = 0; x < kShapeSegmentsSize; ++x)
        for (int y = 0; y < kShapeSegmentsSize; ++y)
            if (scheme[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) {
                out.cells[out.count++] = {x, y};
                out.minX = std::min(out.minX, x);
                out.minY = std::min(out.minY, y);
                out.maxX = std::max(out.maxX, x);
                out.maxY = std::max(out.maxY, y);
            }
    return out;
}
}  // namespace

ShapeFitMap::ShapeFitMap(const ConstructionsController& sheet) {
    if (!sheet.Grid) return;  // no cells: BoxAt finds no box
    cells_ = sheet.Grid->Cells();
    if (cells_.x <= 0 || cells_.y <= 0) {
        cells_ = {};
        return;
    }
    if (cells_.x <= kRowBits)
        freeRows_.assign(static_cast<std::size_t>(cells_.y), 0);
    else
        free_.assign(static_cast<std::size_t>(cells_.x) * static_cast<std::size_t>(cells_.y), false);
    for (std::int32_t x = 0; x < cells_.x; ++x) {
        for (std::int32_t y = 0; y < cells_.y; ++y) {
            const ConstructionBox* box = sheet.BoxAt(x, y);
            if (!box || !box->IsCrossedOff() || box->IsShapeBuilt) continue;
            ++freeCount_;
            if (!freeRows_.empty())
                freeRows_[static_cast<std::size_t>(y)] |= std::uint64_t{1} << x;
            else
                free_[static_cast<std::size_t>(x) * static_cast<std::size_t>(cells_.y) +
                      static_cast<std::size_t>(y)] = true;
        }
    }
}

bool ShapeFitMap::FitsAt(const ShapeSegments& scheme, std::int32_t offsetX, std::int32_t offsetY) const {
    const SetCells set = SetCellsOf(scheme);
    for (std::size_t i = 0; i < set.count; ++i)
        if (!Free(offsetX + set.cells[i].x, offsetY + set.cells[i].y)) return false;
    return true;
}

std::vector<ShapeFitMap::Offset> ShapeFitMap::Offsets(const ShapeSegments& scheme) const {
    if (freeRows_.empty()) return OffsetsByCell(scheme);
    std::vector<Offset> out;
    const SetCells set = SetCellsOf(scheme);
    if (set.count == 0 || static_cast<std::int32_t>(set.count) > freeCount_) return out;
    const std::int32_t minX = set.minX, minY = set.minY, maxX = set.maxX, maxY = set.maxY;
    // The offsets that keep every set cell on the sheet, as OffsetsByCell scans them.
    const std::int32_t first = -(kShapeSegmentsSize - 1);
    const std::int32_t xFrom = std::max(first, -minX), xTo = cells_.x - maxX;
    if (xFrom >= xTo) return out;
    // One row of offsets at a time: bit k stands for offset xFrom + k. A set cell (cx, cy)
    // is free at every such offset where bit xFrom + cx + k of its row is; xFrom + cx lies
    // in [0, cells_.x), so every shift is below kRowBits, and bits past the row's last
    // column are clear, which drops the offsets that would push a cell off the sheet.
    for (std::int32_t oy = std::max(first, -minY); oy < cells_.y - maxY; ++oy) {
        std::uint64_t fits = ~std::uint64_t{0};
        for (std::size_t i = 0; i < set.count && fits != 0; ++i)
            fits &= freeRows_[static_cast<std::size_t>(oy + set.cells[i].y)] >> (xFrom + set.cells[i].x);
        for (; fits != 0; fits &= fits - 1) out.push_back({xFrom + std::countr_zero(fits), oy});
    }
    return out;
}

std::vector<ShapeFitMap::Offset> ShapeFitMap::OffsetsByCell(const ShapeSegments& scheme) const {
    std::vector<Offset> out;
    const SetCells set = SetCellsOf(scheme);
    if (set.count == 0 || static_cast<std::int32_t>(set.count) > freeCount_) return out;
    // Only offsets that keep every set cell on the sheet can fit; the scan keeps its order.
    const std::int32_t minX = set.minX, minY = set.minY, maxX = set.maxX, maxY = set.maxY;
    const std::int32_t first = -(kShapeSegmentsSize - 1);
    for (std::int32_t oy = std::max(first, -minY); oy < cells_.y - maxY; ++oy) {
        for (std::int32_t ox = std::max(first, -minX); ox < cells_.x - maxX; ++ox) {
            bool fits = true;
            for (std::size_t i = 0; i < set.count && fits; ++i)
                fits = Free(ox + set.cells[i].x, oy + set.cells[i].y);
            if (fits) out.push_back({ox, oy});
        }
    }
    return out;
}

}  // namespace rh
