#pragma once

#include <array>

#include "platform/physics2d/Collider2D.h"

namespace rh {

/// A rectangle of `size` local units centred on `offset`; rotated and scaled with its object.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1.0f, 1.0f};

    Shape2D ShapeAt(const SceneObject::WorldTransform& world) const override;
    bool ContainsAt(const SceneObject::WorldTransform& world, Vec2 worldPoint) const override;
    /// Width and height in world units (size times the object's world scale).
    Vec2 WorldSize() const;

private:
    std::array<Vec2, 4> Corners(const SceneObject::WorldTransform& world) const;
};

}  // namespace rh
