#pragma once

#include <algorithm>
#include <cstdint>

namespace rh {

/// The price in stars of opening a village set, from the game configuration's four values.
struct VillageUnlockPrices {
    /// The first paid unlock (the second set).
    std::int32_t First = 3;
    /// The rise for each further set already open.
    std::int32_t Delta = 2;
    /// The highest price.
    std::int32_t Max = 9;
    /// Sets announced in the progress window; slots beyond the library's are placeholders.
    std::int32_t TotalCount = 3;

    /// The price of the next unlock when openSets sets (the free first one included) are open:
    /// First, plus Delta for every open set beyond the first, at most Max.
    std::int32_t Price(std::int32_t openSets) const {
        std::int64_t price = First;
        if (openSets > 1) price += static_cast<std::int64_t>(Delta) * (openSets - 1);
        return static_cast<std::int32_t>(std::min<std::int64_t>(price, Max));
    }
    /// Placeholder slots for a library of librarySets sets; none when the count is too small.
    std::int32_t Placeholders(std::int32_t librarySets) const { return std::max(0, TotalCount - librarySets); }
};

}  // namespace rh
