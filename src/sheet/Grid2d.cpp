/*
 * Turns cell coordinates into world positions around the grid object's centre. Sizes are read
 * through the object's world scale at each call, so moving or scaling the object moves the cells,
 * but children stay put until Arrange runs again.
 */
#include "sheet/Grid2d.h"

#include "platform/scene/SceneObject.h"

namespace rh {

namespace {
Vec2 Scaled(Vec2 v, Vec3 s) { return {v.x * s.x, v.y * s.y}; }
}  // namespace

Vec2 Grid2d::CellSize() const { return Scaled(cellSize_, Object().WorldScale()); }

Vec2 Grid2d::CellGap() const { return Scaled(cellGap_, Object().WorldScale()); }

Vec2 Grid2d::PitchAt(Vec3 gridWorldScale) const {
    // Scales before adding, as CellSize() + CellGap() does; scaling the sum could round
    // differently.
    return Scaled(cellSize_, gridWorldScale) + Scaled(cellGap_, gridWorldScale);
}

float Grid2d::SizeX() const { return (CellSize().x + CellGap().x) * static_cast<float>(cells_.x); }
float Grid2d::SizeY() const { return (CellSize().y + CellGap().y) * static_cast<float>(cells_.y); }

float Grid2d::StartX() const {
    const float side = AlignH == AlignmentH::Left ? -1.0f : 1.0f;
    return Object().WorldPosition().x + SizeX() * 0.5f * side;
}

float Grid2d::StartY() const {
    const float side = AlignV == AlignmentV::Bottom ? -1.0f : 1.0f;
    return Object().WorldPosition().y + SizeY() * 0.5f * side;
}

Vec2 Grid2d::GetPosition(std::int32_t cellX, std::int32_t cellY) const {
    const float d = AlignH == AlignmentH::Left ? 1.0f : -1.0f;
    const float e = AlignV == AlignmentV::Bottom ? 1.0f : -1.0f;
    const Vec2 size = CellSize();
    const Vec2 gap = CellGap();
    // The half pitch leads from the edge to a cell's centre. With 4 columns, pitch 1, Left and the
    // object at x 0, StartX is -2, so column 0 lies at -1.5 and column 3 at 1.5.
    return {StartX() + (static_cast<float>(cellX) + 0.5f) * (size.x + gap.x) * d,
            StartY() + (static_cast<float>(cellY) + 0.5f) * (size.y + gap.y) * e};
}

std::int32_t Grid2d::GetArrangedElementIndex(std::int32_t cellX, std::int32_t cellY) const {
    // With 3 rows, cell (2, 1) gives 1 + 2 * 3 = 7. Nothing checks the range: (0, 3) gives 3, the
    // same as (1, 0).
    return cellY + cellX * cells_.y;
}

void Grid2d::Arrange() {
    std::int32_t cellX = 0;
    std::int32_t cellY = 0;
    for (std::size_t k = 0; k < Object().ChildCount(); ++k) {
        const Vec2 p = GetPosition(cellX, cellY);
        Object().Child(k)->SetWorldPosition(Vec3{p.x, p.y, 0.0f});
        if (++cellY >= cells_.y) {
            cellY = 0;
            ++cellX;
        }
    }
}

}  // namespace rh
