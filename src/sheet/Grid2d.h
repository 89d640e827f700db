#pragma once

#include <cstdint>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "sheet/GridAlignment.h"
#include "sheet/GridCells.h"

namespace rh {

/// The cell grid on which element sets, construction boxes and blueprints are laid out,
/// centred on its object. Cell (0, 0) lies at the alignment corner and cells grow away from
/// it. Sizes and positions are world units: the stored cell size and gap are scaled by the
/// object's world scale.
class Grid2d : public Component {
public:
    AlignmentH AlignH = AlignmentH::Left;
    AlignmentV AlignV = AlignmentV::Bottom;

    GridCells Cells() const { return cells_; }
    void SetCells(GridCells cells) { cells_ = cells; }
    /// Stored size times the object's world scale (x and y).
    Vec2 CellSize() const;
    Vec2 CellGap() const;
    /// CellSize() + CellGap(), the distance between two cell centres, for a caller that holds
    /// the grid object's world scale already (the same bits, without another walk up the tree).
    Vec2 PitchAt(Vec3 gridWorldScale) const;
    void SetCellSize(Vec2 size) { cellSize_ = size; }
    void SetCellGap(Vec2 gap) { cellGap_ = gap; }

    float SizeX() const;
    float SizeY() const;
    /// The grid's edge on the alignment side, world x and y.
    float StartX() const;
    float StartY() const;

    /// The world centre of a cell.
    Vec2 GetPosition(std::int32_t cellX, std::int32_t cellY) const;
    /// The child index of the object in that cell when children are laid out column by column.
    std::int32_t GetArrangedElementIndex(std::int32_t cellX, std::int32_t cellY) const;
    /// Lays the children out column by column (cellY advancing first) at z = 0. An authoring aid.
    void Arrange();

private:
    GridCells cells_{1, 1};
    Vec2 cellSize_{1.0f, 1.0f};
    Vec2 cellGap_{0.0f, 0.0f};
};

}  // namespace rh
