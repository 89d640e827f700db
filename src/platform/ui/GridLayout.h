#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace rh {

class RectTransform;

/// Lays its object's children out in a grid of fixed-size cells, row by row, `columns` to a
/// row, the block centred in the object's rectangle. Every child with a RectTransform takes a
/// slot, shown or not, so a hidden cell leaves its gap. Runs every frame and on Arrange().
class GridLayout : public Component {
public:
    /// Canvas units.
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{0.0f, 0.0f};
    /// Cells per row; at least 1.
    std::int32_t columns = 1;

    void Arrange();

protected:
    void Update() override { Arrange(); }

private:
    /// Arrange's scratch list of the cells (its contents live for one call).
    std::vector<RectTransform*> cells_;
};

}  // namespace rh
