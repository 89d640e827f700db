#pragma once

#include <cstdint>

namespace rh {

/// A building shape resting in its building's card (Preview) or following the finger (Picked).
enum class PreviewMode : std::int32_t { Preview = 0, Picked = 1 };

}  // namespace rh
