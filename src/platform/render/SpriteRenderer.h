#pragma once

#include <string>

#include "platform/math/Vec2.h"
#include "platform/ui/Graphic.h"

namespace rh {

/// A sprite in the world (the empire sheet, the table), seen through an orthographic camera.
/// Drawn centred on its object's world position, `size` world units scaled by the object's
/// world scale. Lower `sortingOrder` draws first; equal orders draw in hierarchy order.
class SpriteRenderer : public Graphic {
public:
    std::string sprite;
    Vec2 size{1.0f, 1.0f};
    int sortingOrder = 0;
};

}  // namespace rh
