#pragma once

#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace rh {

/// The root of a UI tree. Its rectangle, in canvas units, is the whole window.
///
/// Scaling: one canvas unit is `Scale()` window pixels. With `FitInside` (the default) the
/// scale is the smaller of width / reference width and height / reference height, so the
/// whole reference rectangle (1080 x 1920) is always visible; with `MatchHeight` it is
/// height / reference height, so the canvas is always 1920 units tall. Either way the canvas
/// covers the whole window: the spare axis simply has more units than the reference (a
/// window wider than 9:16 gives a canvas wider than 1080), and stretched anchors use them.
class Camera;

class Canvas : public Component {
public:
    enum class ScaleMode { FitInside, MatchHeight };

    Vec2 referenceResolution{1080.0f, 1920.0f};
    ScaleMode scaleMode = ScaleMode::FitInside;
    /// Canvases draw, and are hit-tested, in ascending order; equal orders by creation.
    int sortingOrder = 0;
    /// The camera of the canvas's interface layer. The canvas itself is drawn in window
    /// space without it; code that places the interface over world objects (an icon flying
    /// from the sheet to the HUD) converts through it. Set by content or CanvasCameraSetter.
    Camera* worldCamera = nullptr;
    /// The window's drawable size in pixels; the front end sets it every frame.
    Vec2 screenSize{1080.0f, 1920.0f};

    /// Window pixels per canvas unit (> 0 for any non-empty window).
    float Scale() const;
    /// The canvas's size in canvas units.
    Vec2 Size() const;
    Rect CanvasRect() const { return {0.0f, 0.0f, Size().x, Size().y}; }
    Vec2 ScreenToCanvas(Vec2 screen) const { return screen / Scale(); }
    Vec2 CanvasToScreen(Vec2 canvas) const { return canvas * Scale(); }

    /// Every enabled canvas of the engine, in drawing order.
    static std::vector<Canvas*> AllCanvases(Engine& engine);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rh
