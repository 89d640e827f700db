/*
 * Checks the easing curves as pure functions of progress, with no engine involved. Loops over
 * AllEases test what holds for each curve, namely its ends, clamping and continuity, while a table
 * pins exact values for chosen ones. The last test covers the mapping between an ease and its name
 * in both directions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/tween/Ease.h"

namespace rh {
namespace {

TEST(Ease, EveryEaseIsExactAtBothEndsAndClamps) {
    EXPECT_EQ(AllEases().size(), 31u);
    for (Ease e : AllEases()) {
        SCOPED_TRACE(std::string(EaseName(e)));
        EXPECT_EQ(Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(e, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(e, 1.5f), 1.0f);
        // NaN fails ordinary comparisons, so a plain clamp could let it through; it has to count
        // as progress 0.
        EXPECT_EQ(Evaluate(e, NAN), 0.0f);
    }
}

// The pinned ends must not hide a jump: each curve is continuous at 0, 1 and at the joint
// of the in-out halves.
TEST(Ease, EveryEaseIsContinuousAtItsEndsAndJoint) {
    // Just before its end InCirc is short of 1 by about the square root of 2h, here 0.0014, which
    // fits the 0.01 tolerance. With h at 1e-4 the gap would be 0.014 and the check would fail on a
    // correct curve.
    constexpr float h = 1e-6f;  // small: the circular curves have an infinite slope at their ends
    for (Ease e : AllEases()) {
        SCOPED_TRACE(std::string(EaseName(e)));
        EXPECT_NEAR(Evaluate(e, h), 0.0f, 0.01f);
        EXPECT_NEAR(Evaluate(e, 1.0f - h), 1.0f, 0.01f);
        EXPECT_NEAR(Evaluate(e, 0.5f - h), Evaluate(e, 0.5f + h), 0.01f);
    }
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // An out curve is its in curve turned round, 1 - in(1 - t), so OutBounce 0.765625 pairs with
    // InBounce 0.234375. In-out curves squeeze both into halves: InOutCubic at 0.75 is 1 - 0.5 *
    // 0.5^3 = 0.9375. The back and elastic rows leave the 0 to 1 range on purpose.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::InElastic, 0.9f, -0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
    // Every in-out curve is symmetric about its middle.
    for (Ease e :
         {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
          Ease::InOutExpo, Ease::InOutCirc, Ease::InOutElastic, Ease::InOutBack, Ease::InOutBounce}) {
        SCOPED_TRACE(std::string(EaseName(e)));
        EXPECT_NEAR(Evaluate(e, 0.5f), 0.5f, 1e-6f);
        // For InOutQuad the pair is 2 * 0.2^2 = 0.08 and 1 - 0.08 = 0.92, which add up to 1.
        EXPECT_NEAR(Evaluate(e, 0.2f) + Evaluate(e, 0.8f), 1.0f, 1e-5f);
    }
}

TEST(Ease, ParsesItsOwnNamesAndNothingElse) {
    // Duplicates collapse in a set, so equal sizes prove the names are distinct. It holds views,
    // so the name text must outlive the loop body.
    std::set<std::string_view> names;
    for (Ease e : AllEases()) {
        EXPECT_EQ(ParseEase(EaseName(e)), e);
        names.insert(EaseName(e));
    }
    EXPECT_EQ(names.size(), AllEases().size());
    EXPECT_EQ(ParseEase("Linear"), Ease::Linear);
    EXPECT_EQ(ParseEase("InSine"), Ease::InSine);
    EXPECT_EQ(ParseEase("OutQuint"), Ease::OutQuint);
    EXPECT_EQ(ParseEase("InOutBounce"), Ease::InOutBounce);
    // Matching is exact: wrong case, half a name or a trailing space gives no ease rather than a
    // near match.
    for (const char* bad : {"", "insine", "InOut", "Quint", "OutQuint ", "Unset"})
        EXPECT_EQ(ParseEase(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace rh
