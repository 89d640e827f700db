/*
 * Converts positions between the world, the canvas and a rectangle's anchored offset. A world
 * point goes through the camera to the screen and from there to the canvas, and
 * AnchoredPositionFor then expresses it relative to the element's anchors. PivotPoint gives a
 * canvas point for an existing element, ready for the same last step.
 */
#include "game/UiPlacement.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace rh {

// Takes the first camera in the engine's list, so with several cameras their order decides.
Camera* UiPlacement::MainCamera(Engine& engine) {
    const auto cameras = Camera::AllCameras(engine);
    return cameras.empty() ? nullptr : cameras.front();
}

std::optional<Vec2> UiPlacement::WorldToCanvas(Vec3 world, const SceneObject& uiObject) {
    Camera* camera = MainCamera(uiObject.GetEngine());
    Canvas* canvas = uiObject.GetComponentInParent<Canvas>();
    // A canvas whose scale is zero or negative is treated like a missing one, and callers get no
    // point.
    if (!camera || !canvas || canvas->Scale() <= 0.0f) return std::nullopt;
    // Camera and canvas both measure the screen in window pixels, top-left origin, y down.
    return canvas->ScreenToCanvas(camera->WorldToScreen(world));
}

// With a parent rectangle at (100, 50) sized 400 by 200 and both anchors at 0.5, the anchor point
// is (300, 150). Canvas point (340, 130) under scale 2 then gives (20, -10).
Vec2 UiPlacement::AnchoredPositionFor(const RectTransform& element, Vec2 canvasPoint) {
    const SceneObject* parent = element.Object().Parent();
    const RectTransform::Frame frame = parent ? RectTransform::FrameOf(*parent) : RectTransform::Frame{};
    const Rect& p = frame.rect;
    const Vec2 lo{p.x + element.anchorMin.x * p.w, p.y + element.anchorMin.y * p.h};
    const Vec2 hi{p.x + element.anchorMax.x * p.w, p.y + element.anchorMax.y * p.h};
    // When the anchors are apart, the pivot picks the point between them: anchors 0 and 1 with
    // pivot 0.5 give the middle.
    const Vec2 anchorPoint{lo.x + (hi.x - lo.x) * element.pivot.x, lo.y + (hi.y - lo.y) * element.pivot.y};
    // Anchored offsets are in the parent's units, which the parent's scale stretches.
    const float sx = frame.scale.x != 0.0f ? frame.scale.x : 1.0f;
    // A zero scale counts as 1 to avoid dividing by zero.
    const float sy = frame.scale.y != 0.0f ? frame.scale.y : 1.0f;
    return {(canvasPoint.x - anchorPoint.x) / sx, (canvasPoint.y - anchorPoint.y) / sy};
}

Vec2 UiPlacement::PivotPoint(const RectTransform& element) {
    const Rect r = element.CanvasRect();
    return {r.x + r.w * element.pivot.x, r.y + r.h * element.pivot.y};
}

}  // namespace rh
