#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace rh {

/// Where a UI element sits, relative to its parent's rectangle. Canvas units, y down:
/// anchor (0, 0) is the parent's top-left corner, (1, 1) its bottom-right.
///
/// The anchors pick two points of the parent (min and max corner); the element's size is
/// their distance plus `sizeDelta`; its pivot (0..1 inside the element) sits at the anchors'
/// point chosen by the pivot, moved by `anchoredPosition`. So equal anchors give a fixed-size
/// element and anchors (0,0)-(1,1) with sizeDelta (0,0) fill the parent.
///
/// The object's localScale (x, y) scales the element about its pivot, and everything under
/// it with it (a punch tween on a button scales its label too).
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.0f, 100.0f};

    /// The result of laying an element out: its rectangle and the scale it inherits.
    struct Frame {
        Rect rect;
        Vec2 scale{1.0f, 1.0f};
    };

    /// The layout inside a parent frame.
    Frame Layout(const Frame& parent) const;
    /// The rectangle in canvas units, from the nearest canvas up (walks the parents).
    Rect CanvasRect() const { return WorldFrame().rect; }
    Frame WorldFrame() const;

    /// Helpers for code that builds UI: fill the parent with margins (left, top, right, bottom).
    void Stretch(float left = 0.0f, float top = 0.0f, float right = 0.0f, float bottom = 0.0f);
    /// A fixed-size element whose pivot sits at `anchor` of the parent, moved by `offset`.
    void Place(Vec2 anchor, Vec2 size, Vec2 offset = {}, Vec2 pivotAt = {0.5f, 0.5f});

    /// The frame an object's children are laid out in: its own RectTransform's, its canvas's
    /// when it holds one, else its parent's (plain grouping objects pass the frame through).
    static Frame FrameOf(const SceneObject& object);
};

}  // namespace rh
