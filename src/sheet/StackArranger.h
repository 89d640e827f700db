#pragma once

#include <vector>

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace rh {

class Area2d;

/// Lays out up to five stacked children (those with a StackElement, in child order) inside an
/// area: two side by side, three in a triangle, four in the corners (bottom-left, top-left,
/// top-right, bottom-right), five with one in the middle; one, or six and more, all in the
/// centre. Each offset is ElementsOffset times the area's size; every element takes the scale
/// Scales[min(n, count) - 1] (0 without scales).
class StackArranger : public Component {
public:
    bool ArrangeOnStart = false;
    bool ArrangeOnEnable = false;
    Area2d* Area = nullptr;
    Vec2 ElementsOffset{0.25f, 0.25f};
    std::vector<float> Scales;

    void ArrangeElements();
    /// The authoring tool's button.
    void ButtonArrange() { ArrangeElements(); }

protected:
    void Start() override;
    void OnEnable() override;
};

}  // namespace rh
