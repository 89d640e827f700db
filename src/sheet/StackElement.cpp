/*
 * Places and scales one laid-out child, writing the anchored position when it has a RectTransform
 * and the object's own world position otherwise.
 */
#include "sheet/StackElement.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace rh {

void StackElement::SetWorldPosition(Vec3 position) {
    if (auto* rect = GetComponent<RectTransform>()) {
        const SceneObject* parent = Object().Parent();
        const Vec3 origin = parent ? parent->WorldPosition() : Vec3{};
        // With the parent at (10, 20), a target of (13, 25) becomes (3, -5).
        rect->anchoredPosition = {position.x - origin.x, -(position.y - origin.y)};
        return;
    }
    Object().SetWorldPosition(position);
}

void StackElement::SetLocalScale(float scale) { Object().localScale = Vec3{scale, scale, 1.0f}; }

}  // namespace rh
