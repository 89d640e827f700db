#pragma once

#include <cstdint>

namespace rh {

/// A building's life: paid box by box (Unbuilt), complete this round (Built), taking part in
/// the rounds from the next one on (Working, final). Stored as its number.
enum class BuildingState : std::int32_t { Unbuilt = 0, Built = 1, Working = 2 };

}  // namespace rh
