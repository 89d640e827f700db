#pragma once

#include <cstdint>

namespace rh {

/// A grid's size in cells: x columns by y rows.
struct GridCells {
    std::int32_t x = 0;
    std::int32_t y = 0;

    std::int32_t Count() const { return x * y; }
    bool operator==(const GridCells&) const = default;
};

}  // namespace rh
