#pragma once

#include "platform/scene/Component.h"

namespace rh {

/// Turns its interface picture about the view axis every frame: clockwise on screen for a
/// positive `rotateAngle` (degrees per second of scaled time), so a paused game's glow stops.
class RotateUI : public Component {
public:
    float rotateAngle = 45.0f;

protected:
    void Update() override;
};

}  // namespace rh
