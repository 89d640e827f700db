/*
 * Answers point and overlap queries by scanning the engine's live colliders in list order. Queries
 * that return lists share Collect and differ only in the test they pass; single-hit queries share
 * FirstAt, which stops at the first match. OverlapPointOn uses neither, since one object needs
 * only one transform.
 */
#include "platform/physics2d/Physics2D.h"

#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/WorldTransformMemo.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace rh {

// Every query places each candidate with one memo of world transforms (nothing moves while a
// query runs), and asks the layer and any caller's filter before the outline, which costs the
// most.

namespace {

template <class Test>
std::vector<Collider2D*> Collect(Engine& engine, std::uint32_t layerMask, const Test& test) {
    std::vector<Collider2D*> out;
    WorldTransformMemo memo;
    for (Collider2D* c : Collider2D::All(engine))
        if (Physics2D::InMask(c->Object().layer, layerMask) && test(*c, memo)) out.push_back(c);
    return out;
}

}  // namespace

bool Physics2D::InMask(int layer, std::uint32_t layerMask) {
    // The range check must come first: shifting a 32-bit value by a negative count or by 32 or
    // more is undefined. A layer outside 0..31 matches no mask, not even kAllLayers.
    return layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Engine& engine, Vec2 worldPoint, std::uint32_t layerMask) {
    return Collect(engine, layerMask, [&](const Collider2D& c, WorldTransformMemo& memo) {
        return c.ContainsAt(memo.Of(c.Object()), worldPoint);
    });
}

Collider2D* Physics2D::OverlapPoint(Engine& engine, Vec2 worldPoint, std::uint32_t layerMask) {
    return OverlapPointFirst(engine, worldPoint, layerMask, [](const Collider2D&) { return true; });
}

// The context pointer is the caller's callable, borrowed for this call only; passing it beside a
// plain function pointer lets the scan stay out of the header's template.
Collider2D* Physics2D::FirstAt(Engine& engine, Vec2 worldPoint, std::uint32_t layerMask, Filter accept,
                               const void* context) {
    WorldTransformMemo memo;
    for (Collider2D* c : Collider2D::All(engine))
        if (InMask(c->Object().layer, layerMask) && accept(*c, context) &&
            c->ContainsAt(memo.Of(c->Object()), worldPoint))
            return c;
    return nullptr;
}

bool Physics2D::OverlapPointOn(Engine& engine, const SceneObject& object, Vec2 worldPoint, std::uint32_t layerMask) {
    if (!InMask(object.layer, layerMask)) return false;
    // The object's transform once, for however many of its colliders take part.
    bool placed = false;
    SceneObject::WorldTransform world;
    for (const Collider2D* c : Collider2D::All(engine)) {
        if (&c->Object() != &object) continue;
        // Composed at the first matching collider, so an object with none in the list never pays
        // for it.
        if (!placed) {
            world = object.World();
            placed = true;
        }
        if (c->ContainsAt(world, worldPoint)) return true;
    }
    return false;
}

std::vector<Collider2D*> Physics2D::OverlapCollider(const Collider2D& collider, std::uint32_t layerMask) {
    WorldTransformMemo own;
    // Placed once, ahead of the scan. This collider's own layer is not tested against the mask.
    const Shape2D shape = collider.ShapeAt(own.Of(collider.Object()));
    return Collect(collider.GetEngine(), layerMask, [&](const Collider2D& c, WorldTransformMemo& memo) {
        // Excluded by address, so other colliders on the same object can still be reported.
        return &c != &collider && shape.Overlaps(c.ShapeAt(memo.Of(c.Object())));
    });
}

std::vector<Collider2D*> Physics2D::OverlapArea(Engine& engine, Vec2 cornerA, Vec2 cornerB,
                                                std::uint32_t layerMask) {
    // Corners that share an x or a y give a rectangle without area, and the result is then empty.
    const Shape2D rect = Shape2D::Rect(cornerA, cornerB);
    return Collect(engine, layerMask, [&](const Collider2D& c, WorldTransformMemo& memo) {
        return rect.Overlaps(c.ShapeAt(memo.Of(c.Object())));
    });
}

}  // namespace rh
