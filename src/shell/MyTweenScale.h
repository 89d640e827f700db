#pragma once

#include "platform/math/Vec3.h"
#include "shell/MyTweenTransform.h"

namespace rh {

/// Sets the local scale to SrcScale at once when played, then animates it to DestScale.
class MyTweenScale : public MyTweenTransform {
public:
    Vec3 SrcScale = Vec3::One();
    Vec3 DestScale = Vec3::One();

    TweenId Play(SceneObject& target, std::function<void()> OnComplete = {}) const override;
};

}  // namespace rh
