#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace rh {

class Camera;

/// Fits the orthographic camera on its object to the screen so the reference area always
/// fits: with the reference aspect a = x / y, a screen narrower than a gets half-height
/// x / screenAspect / 2 (the whole reference width stays visible), any other screen gets
/// half-height y / 2 (the whole reference height).
///
/// Fitted at start and by `Adjust`. A desktop window can be resized at any time, so the fit
/// is also redone on the first frame after the camera's screen size changes.
class CameraOrthoAutoAdjust : public Component {
public:
    /// The area that must stay visible, in world units (width, height).
    Vec2 ScreenSizeReference{10.8f, 19.2f};

    /// Refits now; nothing without a camera or with an empty screen or reference.
    void Adjust();

    /// The half-height the rule gives for a screen of `screen` pixels (0 for an empty one).
    static float HalfHeightFor(Vec2 reference, Vec2 screen);

protected:
    void Start() override;
    void Update() override;

private:
    Vec2 fittedFor_;
};

}  // namespace rh
