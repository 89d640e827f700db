#pragma once

#include <cstdint>

#include "platform/math/Vec2.h"

namespace rh {

/// Where the front end delivers presses (window pixels): the UI pointer, the touch layer.
class PressSink {
public:
    virtual ~PressSink() = default;
    virtual void PressDown(std::int64_t id, Vec2 screen) = 0;
    virtual void PressMove(std::int64_t id, Vec2 screen) = 0;
    virtual void PressUp(std::int64_t id, Vec2 screen) = 0;
};

}  // namespace rh
