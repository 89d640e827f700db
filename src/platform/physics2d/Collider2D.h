#pragma once

#include <vector>

#include "platform/math/Vec2.h"
#include "platform/physics2d/Shape2D.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace rh {

/// A 2D outline on a scene object for taps and placement tests (there is no 2D dynamics).
/// The outline is described in the object's local space and placed with its world position,
/// scale and rotation about z; the object's `layer` is the collider's layer. Only colliders
/// that are enabled on an active object take part in queries.
class Collider2D : public Component {
public:
    /// Centre of the outline in the object's local units.
    Vec2 offset;

    /// The outline in world units, as placed now.
    Shape2D WorldShape() const { return ShapeAt(Object().World()); }
    /// The outline in world units with the object's world transform `world` (its World(), or
    /// the same bits from a query's memo).
    virtual Shape2D ShapeAt(const SceneObject::WorldTransform& world) const = 0;
    /// ShapeAt(world).Contains(worldPoint); a collider may answer it without building the shape.
    virtual bool ContainsAt(const SceneObject::WorldTransform& world, Vec2 worldPoint) const;

    bool OverlapPoint(Vec2 worldPoint) const { return ContainsAt(Object().World(), worldPoint); }

    /// Every collider of the engine taking part in queries, in the order they were enabled.
    static const std::vector<Collider2D*>& All(Engine& engine);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rh
