/*
 * Maps the pointer's x to a value and the value back to the anchors of the fill and handle.
 * Pointer input and calls from code both end in SetValue, which stores the value and moves the
 * visuals before handlers run.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace rh {

void Slider::SetValue(float value, bool notify) {
    // The range may be given reversed, but std::clamp needs its bounds in order.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    // NaN would pass through the clamp and then differ from itself, counting as a change every
    // time.
    if (!std::isfinite(value)) value = lo;
    value = std::clamp(value, lo, hi);
    if (wholeNumbers) value = std::round(value);
    const bool changed = value != value_;
    value_ = value;
    UpdateVisuals();
    if (changed && notify) OnValueChanged.Invoke(ActionArgs{&Object(), {value_}});
}

float Slider::NormalizedValue() const {
    const float span = maxValue - minValue;
    // Works for a reversed range too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return span != 0.0f ? std::clamp((value_ - minValue) / span, 0.0f, 1.0f) : 0.0f;
}

void Slider::PointerDown(Vec2 canvasPoint) {
    Selectable::PointerDown(canvasPoint);
    SetFromPointer(canvasPoint);
}

void Slider::PointerDrag(Vec2 canvasPoint) {
    if (pressed_) SetFromPointer(canvasPoint);
}

void Slider::SetFromPointer(Vec2 canvasPoint) {
    if (!IsInteractable()) return;
    auto* rt = Object().GetComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->CanvasRect();
    if (r.w <= 0.0f) return;
    // With r.x 100 and width 200, a pointer at 150 gives 0.25, which is 2.5 in a range of 0 to 10.
    const float t = std::clamp((canvasPoint.x - r.x) / r.w, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (SceneObject* fill = fillRect.Get())
        if (auto* rt = fill->GetComponent<RectTransform>()) {
            rt->anchorMin = {0.0f, 0.0f};
            rt->anchorMax = {t, 1.0f};
            rt->sizeDelta = {0.0f, 0.0f};
            rt->anchoredPosition = {0.0f, 0.0f};
        }
    if (SceneObject* handle = handleRect.Get())
        if (auto* rt = handle->GetComponent<RectTransform>()) {
            rt->anchorMin = {t, 0.5f};
            // sizeDelta is left alone, so the handle keeps its own size.
            rt->anchorMax = {t, 0.5f};
            rt->anchoredPosition = {0.0f, 0.0f};
        }
}

void Slider::OnEnable() { UpdateVisuals(); }

}  // namespace rh
