#pragma once

namespace rh {

/// The side of a Grid2d on which column 0 lies.
enum class AlignmentH { Left = 0, Right = 1 };
/// The side of a Grid2d on which row 0 lies.
enum class AlignmentV { Bottom = 0, Top = 1 };

}  // namespace rh
