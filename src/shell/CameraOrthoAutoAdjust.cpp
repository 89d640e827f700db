/*
 * Sets a camera's orthographic half-height from the screen's aspect, at start and whenever Update
 * sees a screen size other than the last one fitted.
 */
#include "shell/CameraOrthoAutoAdjust.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace rh {

float CameraOrthoAutoAdjust::HalfHeightFor(Vec2 reference, Vec2 screen) {
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 0.0f;
    const float referenceAspect = reference.x / reference.y;
    const float aspect = screen.x / screen.y;
    // With the reference 10.8 x 19.2 (aspect 0.5625), a 1080 x 2400 screen (0.45) gives 10.8 /
    // 0.45 / 2 = 12; a 1920 x 1080 screen gives 19.2 / 2 = 9.6.
    return aspect < referenceAspect ? reference.x / aspect * 0.5f : reference.y * 0.5f;
}

void CameraOrthoAutoAdjust::Adjust() {
    Camera* camera = Object().GetComponent<Camera>();
    if (!camera) return;
    // Recorded even when the fit below yields 0, so Update waits for the next size change instead
    // of retrying each frame.
    fittedFor_ = camera->screenSize;
    const float half = HalfHeightFor(ScreenSizeReference, camera->screenSize);
    if (half > 0.0f) camera->orthographicSize = half;
}

void CameraOrthoAutoAdjust::Start() { Adjust(); }

void CameraOrthoAutoAdjust::Update() {
    if (const Camera* camera = Object().GetComponent<Camera>(); camera && camera->screenSize != fittedFor_) Adjust();
}

}  // namespace rh
