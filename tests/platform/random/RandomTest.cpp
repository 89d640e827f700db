#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <set>
#include <vector>

namespace rh {
namespace {

TEST(Random, SameSeedGivesSameSequence) {
    Random a, b;
    a.Seed(42);
    b.Seed(42);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
        EXPECT_EQ(a.Value(), b.Value());
    }
}

// The sequences a seed gives are part of the game: a save, a bot transcript and a replay
// depend on them. These values were computed by a separate implementation of the standard's
// 64-bit Mersenne Twister and of the draws below, not read back from this code; a compiler or
// library change must never move them.
TEST(Random, SeedsGiveThePinnedSequences) {
    Random r;
    r.Seed(5489);  // the standard's default seed: its 10000th output is fixed by the standard
    for (int i = 0; i < 9999; ++i) r.Next();
    EXPECT_EQ(r.Next(), 9981545732273789042ull);

    r.Seed(42);
    EXPECT_EQ(r.Next(), 0xc151df7d6ee5e2d6ull);
    EXPECT_EQ(r.Next(), 0xa3978fb9b92502a8ull);

    r.Seed(7);
    std::vector<int> dice;
    for (int i = 0; i < 8; ++i) dice.push_back(r.Range(0, 6));
    EXPECT_EQ(dice, (std::vector<int>{3, 0, 0, 0, 1, 0, 3, 4}));

    r.Seed(11);
    std::vector<int> wide;
    for (int i = 0; i < 6; ++i) wide.push_back(r.Range(-3, 1000000));
    EXPECT_EQ(wide, (std::vector<int>{603373, 111520, 860153, 334913, 589394, 62766}));

    r.Seed(11);
    std::vector<float> values;
    for (int i = 0; i < 4; ++i) values.push_back(r.Value());
    EXPECT_EQ(values, (std::vector<float>{6373176 / 16777216.0f, 1351973 / 16777216.0f,
                                          14490841 / 16777216.0f, 2114105 / 16777216.0f}));

    r.Seed(5);
    std::vector<int> order(8);
    std::iota(order.begin(), order.end(), 0);
    r.Shuffle(std::span<int>(order));
    EXPECT_EQ(order, (std::vector<int>{6, 0, 4, 1, 2, 7, 5, 3}));

    r.Seed(9);
    const std::array<int, 4> weights = {3, 0, 1, 6};
    std::vector<std::size_t> picks;
    for (int i = 0; i < 10; ++i) picks.push_back(r.WeightedIndex(weights));
    EXPECT_EQ(picks, (std::vector<std::size_t>{2, 3, 3, 3, 2, 0, 2, 3, 0, 3}));

    r.Seed(3);
    const Quat q = r.Rotation();
    EXPECT_EQ(q.x, 0.11753197759389877f);
    EXPECT_EQ(q.y, -0.608472466468811f);
    EXPECT_EQ(q.z, 0.3974958062171936f);
    EXPECT_EQ(q.w, -0.6767160296440125f);
}

TEST(Random, DrawsAreRoughlyUniform) {
    Random r;
    r.Seed(2024);
    constexpr int kDraws = 60000;
    std::array<int, 6> faces{};
    std::array<int, 3> weighted{};
    const std::array<int, 3> weights = {1, 2, 3};
    std::array<int, 4> firstOfShuffle{};
    std::array<int, 4> quatSigns{};  // sign of each component of a uniform rotation
    double valueSum = 0.0;
    for (int i = 0; i < kDraws; ++i) {
        ++faces[static_cast<std::size_t>(r.Range(0, 6))];
        ++weighted[r.WeightedIndex(weights)];
        std::array<int, 4> items = {0, 1, 2, 3};
        r.Shuffle(std::span<int>(items));
        ++firstOfShuffle[static_cast<std::size_t>(items[0])];
        valueSum += r.Value();
        const Quat q = r.Rotation();
        quatSigns[0] += q.x > 0;
        quatSigns[1] += q.y > 0;
        quatSigns[2] += q.z > 0;
        quatSigns[3] += q.w > 0;
    }
    // Bounds of about five standard deviations: a correct generator practically never
    // fails them, a biased draw (off by one, modulo bias on a small range, a skewed
    // weight) does.
    for (int n : faces) EXPECT_NEAR(n, kDraws / 6, 500);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(weighted[i], kDraws * weights[i] / 6, 650);
    for (int n : firstOfShuffle) EXPECT_NEAR(n, kDraws / 4, 560);
    for (int n : quatSigns) EXPECT_NEAR(n, kDraws / 2, 620);
    EXPECT_NEAR(valueSum / kDraws, 0.5, 0.006);
}

TEST(Random, WeightedIndexSkipsNonPositiveWeightsAndReportsNothingToChoose) {
    Random r;
    r.Seed(1);
    const std::array<int, 3> onlyLast = {0, -4, 2};
    for (int i = 0; i < 50; ++i) ASSERT_EQ(r.WeightedIndex(onlyLast), 2u);
    const std::array<int, 2> none = {0, -1};
    EXPECT_EQ(r.WeightedIndex(none), 2u);
    EXPECT_EQ(r.WeightedIndex({}), 0u);
}

TEST(Random, IntRangeIsHalfOpenAndCoversEveryValue) {
    Random r;
    r.Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(-2, 4);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(r.Range(5, 5), 5);  // an empty range gives its start
    EXPECT_EQ(r.Range(5, 3), 5);
    // The widest range does not overflow.
    for (int i = 0; i < 100; ++i) {
        const int v = r.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        ASSERT_LT(v, std::numeric_limits<int>::max());
    }
}

TEST(Random, FloatRangeIsInclusiveAndRotationsAreUnit) {
    Random r;
    r.Seed(3);
    for (int i = 0; i < 1000; ++i) {
        const float f = r.Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
        const Quat q = r.Rotation();
        ASSERT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-4f);
    }
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
}  // namespace rh
