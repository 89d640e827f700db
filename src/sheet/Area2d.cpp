/*
 * Works out the edges from the object's current world position on each call: size.x of 4 at x = 10
 * gives 8 and 12.
 */
#include "sheet/Area2d.h"

#include "platform/scene/SceneObject.h"

namespace rh {

float Area2d::Left() const { return Object().WorldPosition().x - size.x * 0.5f; }
float Area2d::Right() const { return Object().WorldPosition().x + size.x * 0.5f; }
float Area2d::Top() const { return Object().WorldPosition().y + size.y * 0.5f; }
float Area2d::Bottom() const { return Object().WorldPosition().y - size.y * 0.5f; }

}  // namespace rh
