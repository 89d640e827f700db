#pragma once

#include <cstdint>

namespace rh {

/// The dice roller's stages. Stored as int32 in the roller's save record.
enum class RollerControllerStage : std::int32_t {
    PreRoll = 0,   // dice set up, not thrown
    Rolling = 1,   // thrown, not yet read
    PostRoll = 2,  // results read and shown
};

}  // namespace rh
