#pragma once

#include <array>

namespace rh {

/// The segment flags of a building shape's scheme: 5 x 5, indexed [x][y].
inline constexpr int kShapeSegmentsSize = 5;
using ShapeSegments = std::array<std::array<bool, kShapeSegmentsSize>, kShapeSegmentsSize>;

}  // namespace rh
