#pragma once

#include <cstdint>
#include <optional>

#include "platform/math/Vec3.h"

namespace rh {

class Engine;
class Resource;

/// The flying effects a sheet element asks for when it is used (resources harvested or spent,
/// points collected). The gameplay HUD implements it and provides itself in its engine's
/// services while it lives; the sheet and the village reach it only through this interface.
/// Without one (a bare scene, a test) elements simply show no effect.
class SheetVfx {
public:
    virtual ~SheetVfx() = default;

    /// The pause between two effects of one harvest, in seconds (a random value in the
    /// HUD's range).
    virtual float VfxDelayCollectDelta() const = 0;
    /// A resource flying from the element's world position to its counter, after `delay` s.
    virtual void VfxHarvest(const Resource* resource, Vec3 startingWorldPosition, float delay) = 0;
    /// A resource flying from its counter (or `startingWorldPosition`) to the element.
    virtual void VfxSpend(const Resource* resource, Vec3 endingWorldPosition,
                          std::optional<Vec3> startingWorldPosition, float delay) = 0;
    /// `count` point effects flying from the element to the points counter.
    virtual void VfxVpCollectMultiple(Vec3 startingWorldPosition, std::int32_t count, float delay) = 0;

    /// The engine's effects, or nullptr when none is provided.
    static SheetVfx* Of(Engine& engine);
};

}  // namespace rh
