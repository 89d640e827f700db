#pragma once

#include "game/HudVfx.h"

namespace rh {

/// Flies from a sheet element to its counter: it starts over the world position, moved by a
/// random offset, and ends on its parent's origin (the counter it was copied under).
class HudVfxHarvesting : public HudVfx {
public:
    /// Range of each of the offsets x and y added to the start, in world units.
    Vec2 StartingOffsetMInMax{-0.2f, 0.2f};

    void Play(Vec3 worldPosition, const std::string& sprite, std::function<void()> callback) override;
};

}  // namespace rh
