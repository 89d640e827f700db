#pragma once

#include <cstddef>

#include "platform/scene/SceneObject.h"

namespace rh {

/// World transforms for one query over many colliders: each ancestor's transform is composed
/// once and reused by every object below it, so a sheet of boxes under one grid costs one
/// composition per box instead of a walk from the root per box.
///
/// The answers are the bits `SceneObject::World()` gives: the same compositions
/// (`SceneObject::ComposeChild`) in the same order, from the root down. A memo is only valid
/// while no transform in the tree changes, no object moves to another parent and none is
/// freed: make one per query, on the stack, and drop it before anything else runs. A full slot is replaced (a collision only costs a
/// recomputation), so it holds a fixed few kilobytes and never allocates.
class WorldTransformMemo {
public:
    using WorldTransform = SceneObject::WorldTransform;

    WorldTransformMemo() = default;
    WorldTransformMemo(const WorldTransformMemo&) = delete;
    WorldTransformMemo& operator=(const WorldTransformMemo&) = delete;

    /// The object's world transform, as World() gives it. Its ancestors are kept, not the
    /// object itself (the colliders of a query are mostly leaves).
    WorldTransform Of(const SceneObject& object);

    /// The object's world scale alone: World() composes a scale from the scales above it only
    /// (each level's local scale times its parent's, from the root down), so this gives the
    /// bits of World().scale with three products a level instead of a rotation and a turn.
    /// For per-call readers of a scale (a shape's pitch) that need no memo.
    static Vec3 WorldScaleOf(const SceneObject& object);

private:
    static constexpr std::size_t kSlotBits = 8;
    static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;

    /// Kept and composed on the way up; the depth guard keeps the recursion bounded on a
    /// chain longer than any content has.
    WorldTransform Ancestor(const SceneObject& object, int depth);

    struct Slot {
        const SceneObject* object = nullptr;
        // Left unset until the slot is first filled: clearing 256 transforms per query would
        // cost more than most queries save.
        union {
            WorldTransform world;
        };
        Slot() {}
    };
    Slot slots_[kSlots];
};

}  // namespace rh
