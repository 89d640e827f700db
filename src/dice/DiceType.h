#pragma once

#include <cstdint>

namespace rh {

/// The two kinds of die. Stored as int32.
enum class DiceType : std::int32_t { Resource = 0, Worker = 1 };

}  // namespace rh
