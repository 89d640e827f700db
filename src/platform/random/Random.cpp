#include "platform/random/Random.h"

#include <cmath>

namespace rh {

Random::Random() : generator_(std::random_device{}()) {}

void Random::Seed(std::uint64_t seed) { generator_.seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(generator_);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Draw in [0,1] and scale, so both ends are reachable.
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    // 24 bits: every value is exact in a float, and 1 is included.
    constexpr std::uint64_t kSteps = (1u << 24);
    std::uniform_int_distribution<std::uint64_t> dist(0, kSteps);
    return static_cast<float>(dist(generator_)) / static_cast<float>(kSteps);
}

Quat Random::Rotation() {
    // Shoemake's uniform quaternion from three uniform numbers.
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    const double u1 = dist(generator_);
    const double u2 = dist(generator_) * 2.0 * M_PI;
    const double u3 = dist(generator_) * 2.0 * M_PI;
    const double a = std::sqrt(1.0 - u1);
    const double b = std::sqrt(u1);
    return Quat{static_cast<float>(a * std::sin(u2)), static_cast<float>(a * std::cos(u2)),
                static_cast<float>(b * std::sin(u3)), static_cast<float>(b * std::cos(u3))};
}

}  // namespace rh
