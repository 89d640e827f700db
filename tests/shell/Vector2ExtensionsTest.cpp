/*
 * Checks the random pick between a vector's two components: its bounds, its even spread and the
 * generator it uses.
 */
#include <gtest/gtest.h>

#include "platform/random/Random.h"
#include "platform/scene/Engine.h"
#include "shell/Vector2Extensions.h"

namespace rh {
namespace {

TEST(Vector2Extensions, MinMaxRngIsUniformBetweenTheTwoValuesInEitherOrder) {
    Engine engine;
    engine.Rng().Seed(42);
    for (const Vec2 range : {Vec2{0.2f, 0.6f}, Vec2{0.6f, 0.2f}}) {
        int low = 0;
        int high = 0;
        for (int i = 0; i < 2000; ++i) {
            const float v = Vector2Extensions::MinMaxRng(range, engine.Rng());
            // The small margin allows for float rounding at the bounds.
            ASSERT_GE(v, 0.2f - 1e-6f);
            ASSERT_LE(v, 0.6f + 1e-6f);
            (v < 0.4f ? low : high) += 1;
        }
        // With 2000 even draws the deviation is about 22, so 850 lies over six deviations below
        // the mean.
        EXPECT_GT(low, 850);  // about 1000 each
        EXPECT_GT(high, 850);
    }
    EXPECT_EQ(Vector2Extensions::MinMaxRng({1.5f, 1.5f}, engine.Rng()), 1.5f);
}

TEST(Vector2Extensions, MinMaxRngDrawsFromTheGivenGenerator) {
    Random a;
    Random b;
    a.Seed(7);
    b.Seed(7);
    // Equal seeds give equal sequences, so a draw from elsewhere would break the match.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Vector2Extensions::MinMaxRng({-3.0f, 3.0f}, a),
                  Vector2Extensions::MinMaxRng({-3.0f, 3.0f}, b));
}

}  // namespace
}  // namespace rh
