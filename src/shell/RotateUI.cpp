/*
 * Turns the object about its z axis by an angle scaled to the frame time.
 */
#include "shell/RotateUI.h"

#include "platform/scene/Engine.h"

namespace rh {

void RotateUI::Update() {
    // 45 degrees per second over 0.02 s gives -0.9 degrees.
    const float degrees = -rotateAngle * GetEngine().GetTime().deltaTime;
    if (degrees == 0.0f) return;
    SceneObject& o = Object();
    // Normalized each time so that rounding errors do not build up.
    o.localRotation = (Quat::AxisAngle({0.0f, 0.0f, 1.0f}, degrees) * o.localRotation).Normalized();
}

}  // namespace rh
