#pragma once

#include <cstdint>
#include <random>

#include "platform/math/Quat.h"

namespace rh {

/// The engine's one random generator. Seeded from the system's entropy unless Seed() is
/// called; tests and bots seed it (--seed), the game itself never does.
class Random {
public:
    Random();

    void Seed(std::uint64_t seed);

    /// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    /// Uniform float in [0, 1].
    float Value();
    /// A rotation drawn uniformly over all rotations.
    Quat Rotation();

private:
    std::mt19937_64 generator_;
};

}  // namespace rh
