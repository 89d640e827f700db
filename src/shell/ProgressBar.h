#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace rh {

/// A bar filled from the left: `fill` is a rectangle whose right anchor is the fill fraction.
class ProgressBar : public Component {
public:
    /// The fill's object (with a RectTransform anchored from its parent's left edge).
    ObjectRef fill;

    /// The horizontal part of the fill's upper anchor, 0..1; 0 without a fill.
    float FillPercentage() const;
    /// Sets it, clamped to 0..1, keeping the anchor's vertical part.
    void SetFillPercentage(float value);
};

}  // namespace rh
