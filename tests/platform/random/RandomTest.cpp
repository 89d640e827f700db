#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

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
