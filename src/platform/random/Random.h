#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <utility>

#include "platform/math/Quat.h"

namespace rh {

/// The engine's one random generator. Seeded from the system's entropy unless Seed() is
/// called; tests and bots seed it (--seed), the game itself never does.
///
/// Every draw is computed here from the raw 64-bit output of std::mt19937_64, whose sequence
/// the C++ standard fixes; the standard distributions (and std::shuffle) are left alone
/// because each standard library implements them differently. So one seed gives the same
/// game with any compiler and library. Only integer arithmetic, IEEE-exact float operations
/// and square roots are used.
class Random {
public:
    Random();

    void Seed(std::uint64_t seed);

    /// The generator's next raw 64-bit output.
    std::uint64_t Next() { return generator_(); }
    /// Uniform integer in [0, bound), without modulo bias; 0 when bound is 0.
    std::uint64_t Below(std::uint64_t bound);

    /// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    /// Uniform float in [0, 1]: one of the 2^24 + 1 steps k / 2^24, each exact in a float.
    float Value();
    /// Uniform double in [0, 1), a multiple of 2^-53.
    double Unit();
    /// A rotation drawn uniformly over all rotations.
    Quat Rotation();

    /// Fisher–Yates: for i from 0 to count - 2, swaps item i with one drawn in [i, count).
    template <class T> void Shuffle(std::span<T> items) {
        for (std::size_t i = 0; i + 1 < items.size(); ++i) {
            const std::size_t j = i + static_cast<std::size_t>(Below(items.size() - i));
            if (j != i) std::swap(items[i], items[j]);
        }
    }
    /// An index drawn with probability weights[i] / sum; negative weights count as 0.
    /// Returns weights.size() when no weight is positive (nothing to choose).
    std::size_t WeightedIndex(std::span<const int> weights);

private:
    std::mt19937_64 generator_;
};

}  // namespace rh
