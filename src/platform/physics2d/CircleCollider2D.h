#pragma once

#include "platform/physics2d/Collider2D.h"

namespace rh {

/// A circle of `radius` local units centred on `offset`. A non-uniform scale keeps it a
/// circle, of radius times the larger of the world scale's |x| and |y|.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    Shape2D ShapeAt(const SceneObject::WorldTransform& world) const override;
};

}  // namespace rh
