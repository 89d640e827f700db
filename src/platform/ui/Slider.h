#pragma once

#include "platform/scene/ActionList.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Selectable.h"

namespace rh {

/// A horizontal value control between `minValue` and `maxValue`. Pressing or dragging on it
/// sets the value from the pointer's x across its rectangle. `fillRect` (anchored from the
/// left edge to the value) and `handleRect` (anchored at the value) are laid out to match;
/// both are objects with a RectTransform. `OnValueChanged` runs with values {value}.
class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    /// Rounds the value to integers (a level 0..10).
    bool wholeNumbers = false;
    ActionList OnValueChanged;
    ObjectRef fillRect;
    ObjectRef handleRect;

    float Value() const { return value_; }
    /// Clamps (and rounds, with wholeNumbers), updates fill and handle, notifies on a change.
    void SetValue(float value, bool notify = true);
    /// The value as 0..1 between min and max.
    float NormalizedValue() const;

    void PointerDown(Vec2 canvasPoint) override;
    void PointerDrag(Vec2 canvasPoint) override;

protected:
    void OnEnable() override;

private:
    void SetFromPointer(Vec2 canvasPoint);
    void UpdateVisuals();

    float value_ = 0.0f;
};

}  // namespace rh
