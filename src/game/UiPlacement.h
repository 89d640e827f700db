#pragma once

#include <optional>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace rh {

class Camera;
class Engine;
class RectTransform;
class SceneObject;

/// Conversions between the world seen by the main camera and points of a UI rectangle, for
/// HUD pieces that appear over a sheet element.
class UiPlacement {
public:
    /// The camera the world (the sheet) is seen through: the first enabled one by depth.
    static Camera* MainCamera(Engine& engine);
    /// The canvas point (canvas units, y down) over a world position, through the main camera
    /// and the canvas above `uiObject`; nothing without a camera or a canvas.
    static std::optional<Vec2> WorldToCanvas(Vec3 world, const SceneObject& uiObject);
    /// The anchored position that puts the element's pivot on a canvas point, given where its
    /// parent is laid out now. Exact for elements whose two anchors are equal (the effects).
    static Vec2 AnchoredPositionFor(const RectTransform& element, Vec2 canvasPoint);
    /// The canvas point of the element's pivot now.
    static Vec2 PivotPoint(const RectTransform& element);
};

}  // namespace rh
