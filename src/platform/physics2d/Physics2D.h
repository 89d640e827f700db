#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vec2.h"

namespace rh {

class Collider2D;
class Engine;
class SceneObject;

/// Point and overlap queries over one engine's enabled 2D colliders (a collider's own engine
/// for OverlapCollider). A layer mask has bit i set for
/// layer i; a collider's layer is its object's. Results come in the order the colliders were
/// enabled. A linear scan: meant for the hundreds of colliders of one sheet.
class Physics2D {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    /// Colliders on this layer are not hit by fingers (decorations over the sheet).
    static constexpr int kIgnoreTouchLayer = 2;
    /// Every layer except kIgnoreTouchLayer: the mask of taps and drags.
    static constexpr std::uint32_t kTouchLayers = ~(1u << kIgnoreTouchLayer);

    static bool InMask(int layer, std::uint32_t layerMask);

    /// Every collider whose outline contains the point, boundary included.
    static std::vector<Collider2D*> OverlapPointAll(Engine& engine, Vec2 worldPoint, std::uint32_t layerMask = kAllLayers);
    /// The first of OverlapPointAll, or nullptr.
    static Collider2D* OverlapPoint(Engine& engine, Vec2 worldPoint, std::uint32_t layerMask = kAllLayers);
    /// The first of OverlapPointAll that `accept` takes, or nullptr. `accept(const Collider2D&)`
    /// must not change the scene; it is asked before the outline is placed, so a cheap filter
    /// (a component on the collider's object) spares the placing of every collider it refuses.
    template <class Accept>
    static Collider2D* OverlapPointFirst(Engine& engine, Vec2 worldPoint, std::uint32_t layerMask, const Accept& accept) {
        return FirstAt(engine, worldPoint, layerMask,
                       [](const Collider2D& c, const void* a) { return (*static_cast<const Accept*>(a))(c); }, &accept);
    }
    /// Whether OverlapPointAll would hold a collider of `object`: only that object's colliders
    /// are placed.
    static bool OverlapPointOn(Engine& engine, const SceneObject& object, Vec2 worldPoint,
                               std::uint32_t layerMask = kAllLayers);
    /// Every other collider sharing an area with this one (touching is not overlapping).
    static std::vector<Collider2D*> OverlapCollider(const Collider2D& collider,
                                                    std::uint32_t layerMask = kAllLayers);
    /// Every collider sharing an area with the axis-aligned world rectangle between two
    /// opposite corners.
    static std::vector<Collider2D*> OverlapArea(Engine& engine, Vec2 cornerA, Vec2 cornerB,
                                                std::uint32_t layerMask = kAllLayers);

private:
    using Filter = bool (*)(const Collider2D&, const void*);
    static Collider2D* FirstAt(Engine& engine, Vec2 worldPoint, std::uint32_t layerMask, Filter accept,
                               const void* context);
};

}  // namespace rh
