/*
 * Computes canvas rectangles on demand by recursing up the parents to a canvas and laying out each
 * level on the way back down. Nothing is cached, so changes to anchors or scales show on the next
 * call.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"

namespace rh {

RectTransform::Frame RectTransform::Layout(const Frame& parent) const {
    const Rect& p = parent.rect;
    const Vec2 s = parent.scale;
    const Vec2 lo{p.x + anchorMin.x * p.w, p.y + anchorMin.y * p.h};
    const Vec2 hi{p.x + anchorMax.x * p.w, p.y + anchorMax.y * p.h};
    // Offsets are in the parent's units, so they scale with everything above.
    Vec2 size{hi.x - lo.x + sizeDelta.x * s.x, hi.y - lo.y + sizeDelta.y * s.y};
    const Vec2 pivotAt{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x * s.x,
                       lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y * s.y};
    const Vec2 own{Object().localScale.x, Object().localScale.y};
    // Scaled before the corner is derived from the pivot point, so the element grows about its
    // pivot, which stays put.
    size = {size.x * own.x, size.y * own.y};
    Frame out;
    out.rect = {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
    out.scale = {s.x * own.x, s.y * own.y};
    return out;
}

RectTransform::Frame RectTransform::FrameOf(const SceneObject& object) {
    // A canvas ends the walk, whatever lies above it. Without one, the root starts from a default
    // Frame.
    if (auto* canvas = object.GetComponent<Canvas>()) return Frame{canvas->CanvasRect(), {1.0f, 1.0f}};
    const Frame parent = object.Parent() ? FrameOf(*object.Parent()) : Frame{};
    if (auto* rt = object.GetComponent<RectTransform>()) return rt->Layout(parent);
    return parent;
}

RectTransform::Frame RectTransform::WorldFrame() const { return FrameOf(Object()); }

void RectTransform::Stretch(float left, float top, float right, float bottom) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    pivot = {0.5f, 0.5f};
    // Left 10 and right 30 in a 1080 wide parent give width 1040 and a centre at 540 - 10 = 530,
    // so the edges land at 10 and 1050.
    sizeDelta = {-(left + right), -(top + bottom)};
    anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
}

void RectTransform::Place(Vec2 anchor, Vec2 size, Vec2 offset, Vec2 pivotAt) {
    anchorMin = anchor;
    anchorMax = anchor;
    pivot = pivotAt;
    sizeDelta = size;
    anchoredPosition = offset;
}

}  // namespace rh
