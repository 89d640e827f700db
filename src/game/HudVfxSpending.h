#pragma once

#include "game/HudVfx.h"

namespace rh {

/// Flies away from a counter: from where it was made (the counter, or the spawn position the
/// caller gave) to a world position moved by a random offset.
class HudVfxSpending : public HudVfx {
public:
    /// Range of each of the offsets x and y added to the end, in world units.
    Vec2 EndingOffsetMInMax{-0.2f, 0.2f};

    void Play(Vec3 worldPosition, const std::string& sprite, std::function<void()> callback) override;
};

}  // namespace rh
