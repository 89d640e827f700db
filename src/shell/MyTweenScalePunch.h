#pragma once

#include <cstdint>

#include "platform/math/Vec3.h"
#include "shell/MyTweenTransform.h"

namespace rh {

/// Punches the local scale by Punch with Vibrato oscillations and Elasticity (0..1, how far
/// it swings back past the start); the scale ends at its start value. With
/// ResetScaleOnComplete the local scale is then set to one, before OnComplete.
class MyTweenScalePunch : public MyTweenTransform {
public:
    bool ResetScaleOnComplete = false;
    Vec3 Punch = {0.2f, 0.2f, 0.2f};
    std::int32_t Vibrato = 10;
    float Elasticity = 1.0f;

    TweenId Play(SceneObject& target, std::function<void()> OnComplete = {}) const override;
};

}  // namespace rh
