#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

namespace rh {

/// Marks a child that its parent's StackArranger lays out.
///
/// On the UI canvas an element is placed through its RectTransform: the position is taken
/// relative to its parent's world position, x to the right and y up as in the world, and
/// becomes the anchored position (canvas y runs down).
class StackElement : public Component {
public:
    void SetWorldPosition(Vec3 position);
    /// x and y take `scale`; z stays 1.
    void SetLocalScale(float scale);
};

}  // namespace rh
