#include "platform/random/Random.h"

#include <cmath>

namespace rh {

Random::Random() : generator_(std::random_device{}()) {}

void Random::Seed(std::uint64_t seed) { generator_.seed(seed); }

std::uint64_t Random::Below(std::uint64_t bound) {
    if (bound == 0) return 0;
    // Draws below `threshold` are the 2^64 mod bound values that would make the low residues
    // more likely; they are drawn again, so every residue has the same count of sources.
    const std::uint64_t threshold = (0 - bound) % bound;
    while (true) {
        const std::uint64_t r = Next();
        if (r >= threshold) return r % bound;
    }
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(Below(span)));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Draw in [0,1] and scale, so both ends are reachable.
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    constexpr std::uint64_t kSteps = std::uint64_t{1} << 24;
    return static_cast<float>(Below(kSteps + 1)) / static_cast<float>(kSteps);
}

double Random::Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

namespace {

/// A point drawn uniformly in the open unit disc (by rejection); its squared length in s.
/// The sum is formed in separate statements so that no compiler fuses it into one rounding.
void PointInDisc(Random& random, double& x, double& y, double& s) {
    do {
        x = 2.0 * random.Unit() - 1.0;
        y = 2.0 * random.Unit() - 1.0;
        const double xx = x * x;
        const double yy = y * y;
        s = xx + yy;
    } while (s >= 1.0 || s == 0.0);
}

}  // namespace

Quat Random::Rotation() {
    // Marsaglia's method: two points drawn uniformly in the unit disc give a point uniform
    // on the unit 3-sphere, which is a uniform rotation. It needs only a square root, which
    // IEEE arithmetic rounds exactly, where the trigonometric form would depend on the
    // library's sin and cos.
    double x1, y1, s1, x2, y2, s2;
    PointInDisc(*this, x1, y1, s1);
    PointInDisc(*this, x2, y2, s2);
    const double k = std::sqrt((1.0 - s1) / s2);
    return Quat{static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2 * k),
                static_cast<float>(y2 * k)};
}

std::size_t Random::WeightedIndex(std::span<const int> weights) {
    std::uint64_t total = 0;
    for (const int w : weights)
        if (w > 0) total += static_cast<std::uint64_t>(w);
    if (total == 0) return weights.size();
    std::uint64_t pick = Below(total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        const auto w = static_cast<std::uint64_t>(weights[i]);
        if (pick < w) return i;
        pick -= w;
    }
    return weights.size();  // not reached: pick < total
}

}  // namespace rh
