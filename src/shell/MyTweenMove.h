#pragma once

#include "platform/math/Vec3.h"
#include "shell/MyTweenTransform.h"

namespace rh {

/// Moves an object in world space by Delta (world units), from where it is when the delay
/// has passed.
class MyTweenMove : public MyTweenTransform {
public:
    Vec3 Delta;

    TweenId Play(SceneObject& target, std::function<void()> OnComplete = {}) const override;
};

}  // namespace rh
