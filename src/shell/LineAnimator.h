#pragma once

#include <string>

#include "platform/math/Vec2.h"
#include "platform/random/Random.h"
#include "platform/scene/Component.h"

namespace rh {

/// Scrolls a line's texture: at start a rate is drawn per axis, uniformly between
/// `UVAnimationRateMin` and `UVAnimationRateMax` (texture widths per second), and each frame
/// `uvOffset` moves by rate x frame time (scaled), wrapped into 0..1 so it keeps its precision
/// in a long session. The rates come from a generator of its own, so a decoration never moves
/// a seeded game's draws.
///
/// The engine draws no lines yet, so nothing reads `uvOffset` and `textureName` today; they
/// are what a line renderer will take as the offset of its named texture.
class LineAnimator : public Component {
public:
    Vec2 UVAnimationRateMin;
    Vec2 UVAnimationRateMax;
    Vec2 uvOffset;
    std::string textureName = "_MainTex";

    /// The rate drawn at start (zero before).
    Vec2 Rate() const { return rate_; }
    /// Seeds the rate's generator (tests; content leaves it drawn from the system).
    void SeedRate(std::uint64_t seed) { random_.Seed(seed); }

protected:
    void Start() override;
    void Update() override;

private:
    Random random_;
    Vec2 rate_;
};

}  // namespace rh
