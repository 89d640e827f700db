#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace rh {

/// A rectangle of `size` world units centred on its object, for layouts that fill an area.
class Area2d : public Component {
public:
    Vec2 size{1.0f, 1.0f};

    float Left() const;
    float Right() const;
    float Top() const;
    float Bottom() const;
};

}  // namespace rh
