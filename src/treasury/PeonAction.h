#pragma once

#include <cstdint>

namespace rh {

/// The action peons are gained, spent or tested for. Values are stored in saves.
enum class PeonAction : std::int32_t { Harvest = 0, VillageSheet = 1, Construct = 2, Unspecified = 3 };

/// Whether a cost may use construction discounts. Values are stored in saves.
enum class DiscountType : std::int32_t { Construction = 0, None = 1 };

}  // namespace rh
