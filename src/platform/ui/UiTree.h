#pragma once

#include <functional>
#include <optional>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/ui/RectTransform.h"

namespace rh {

class Engine;

class Canvas;
class Graphic;
class SceneObject;

/// One object of a canvas as the walk meets it.
struct UiNode {
    SceneObject* object = nullptr;
    /// Its frame in canvas units.
    RectTransform::Frame frame;
    /// Product of the alphas of the opacity groups on it and above it.
    float alpha = 1.0f;
    /// False under an opacity group that does not block raycasts.
    bool raycastable = true;
};

/// What a screen point hits on the canvases.
struct UiHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Vec2 canvasPoint;
};

/// The UI in drawing order. Drawing order is the hierarchy: a parent before its children,
/// siblings in order, canvases by sorting order; later draws over earlier, so the topmost
/// element at a point is the last one the walk meets there.
class UiTree {
public:
    /// Visits the canvas's object and every active object under it, parents first. Objects
    /// holding another canvas are skipped (that canvas is walked on its own).
    static void Walk(const Canvas& canvas, const std::function<void(const UiNode&)>& visit);

    /// The topmost raycast-target graphic (an image or label with raycastTarget, enabled,
    /// active, not under a group that lets raycasts through) at a window point, over every
    /// canvas of the engine; nothing when the point hits no UI.
    static std::optional<UiHit> HitTest(Engine& engine, Vec2 screenPoint);

    /// Whether a graphic takes part in hit tests (images and labels say so themselves).
    static bool IsRaycastTarget(const Graphic& graphic);

    /// The colour a UI graphic is drawn with: its colour times its state tint, times the state
    /// colour of the control it is the target of, with alpha times `groupAlpha`.
    static Color DrawColor(const Graphic& graphic, float groupAlpha);
};

}  // namespace rh
