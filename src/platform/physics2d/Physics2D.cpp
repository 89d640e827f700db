/*
 * Answers point and area queries by walking the live collider list, checking the layer before the
 * shape so that outlines are built just for colliders on a wanted layer. The queries that return a
 * list share one filter, while OverlapPoint stops at its first hit.
 */
#include "platform/physics2d/Physics2D.h"

#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace rh {

namespace {

template <class Test>
std::vector<Collider2D*> Collect(Engine& engine, std::uint32_t layerMask, const Test& test) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Collider2D::All(engine))
        if (Physics2D::InMask(c->Object().layer, layerMask) && test(*c)) out.push_back(c);
    return out;
}

}  // namespace

bool Physics2D::InMask(int layer, std::uint32_t layerMask) {
    // The range test must come first, since shifting a 32-bit value by a negative count or by 32
    // or more is undefined. Layer 2 tests the bit of value 4.
    return layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Engine& engine, Vec2 worldPoint, std::uint32_t layerMask) {
    return Collect(engine, layerMask, [&](const Collider2D& c) { return c.OverlapPoint(worldPoint); });
}

Collider2D* Physics2D::OverlapPoint(Engine& engine, Vec2 worldPoint, std::uint32_t layerMask) {
    for (Collider2D* c : Collider2D::All(engine))
        if (InMask(c->Object().layer, layerMask) && c->OverlapPoint(worldPoint)) return c;
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCollider(const Collider2D& collider, std::uint32_t layerMask) {
    // Built once before the scan, as every candidate is compared with the same outline.
    const Shape2D shape = collider.WorldShape();
    return Collect(collider.GetEngine(), layerMask,
                   [&](const Collider2D& c) { return &c != &collider && shape.Overlaps(c.WorldShape()); });
}

std::vector<Collider2D*> Physics2D::OverlapArea(Engine& engine, Vec2 cornerA, Vec2 cornerB,
                                                std::uint32_t layerMask) {
    const Shape2D rect = Shape2D::Rect(cornerA, cornerB);
    return Collect(engine, layerMask, [&](const Collider2D& c) { return rect.Overlaps(c.WorldShape()); });
}

}  // namespace rh
