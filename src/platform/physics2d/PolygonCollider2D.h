#pragma once

#include <vector>

#include "platform/physics2d/Collider2D.h"

namespace rh {

/// An outline of `points` in local units, moved by `offset`. Tests use its convex hull, so
/// the points may come in any order; a concave outline is filled in.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;

    Shape2D ShapeAt(const SceneObject::WorldTransform& world) const override;
};

}  // namespace rh
