/*
 * Draws one scroll rate per axis at start, then advances the texture offset by it each frame.
 */
#include "shell/LineAnimator.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Engine.h"

namespace rh {

namespace {
// Sorts the bounds, so a minimum set above its maximum still gives a valid range.
float Between(Random& random, float a, float b) { return random.Range(std::min(a, b), std::max(a, b)); }
// 1.25 becomes 0.25 and -0.25 becomes 0.75, so negative rates wrap too.
float Wrap(float v) { return v - std::floor(v); }
}  // namespace

void LineAnimator::Start() {
    rate_ = {Between(random_, UVAnimationRateMin.x, UVAnimationRateMax.x),
             Between(random_, UVAnimationRateMin.y, UVAnimationRateMax.y)};
}

void LineAnimator::Update() {
    const float dt = GetEngine().GetTime().deltaTime;
    uvOffset = {Wrap(uvOffset.x + rate_.x * dt), Wrap(uvOffset.y + rate_.y * dt)};
}

}  // namespace rh
