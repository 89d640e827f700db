/*
 * Checks an ability that pays its award plus the building's level when no two resource dice show
 * the same face, by setting the dice, triggering it once per case and comparing the victory points
 * before and after.
 */
#include <gtest/gtest.h>

#include "abilities/GainVPWhenAllResourceDiceDifferentAbility.h"
#include "abilities/RewardFixture.h"

namespace rh::testing_abilities {
namespace {

using AllDiceDifferentVP = RewardFixture;

TEST_F(AllDiceDifferentVP, PaysAwardPlusLevelWhenNoTwoDiceAgree) {
    struct Case {
        const char* what;
        int level;
        std::vector<int> faces;
        std::int32_t vp;
    };
    const std::vector<Case> cases = {
        {"all different", 0, {Apple, Wood, Stone, Gold}, 2},
        {"no dice", 0, {}, 2},
        {"two jokers alike", 0, {Joker, Joker, Stone}, 0},
        {"at level 1", 1, {Gold, Stone}, 3},
    };
    auto& a = Attach<GainVPWhenAllResourceDiceDifferentAbility>(Building("Building_Lumberyard"));
    a.Award = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Working("Building_Lumberyard", c.level);
        Dice(c.faces, {});
        const std::int32_t vp = VP();
        // The reaction reports true even when matching dice pay 0, so only the point difference
        // tells a paying roll from a failing one.
        EXPECT_TRUE(React(a));
        EXPECT_EQ(VP() - vp, c.vp);
    }
    auto& idle = Attach<GainVPWhenAllResourceDiceDifferentAbility>(Unbuilt());
    idle.Award = 2;
    // A lone die cannot match another, so only the unbuilt building holds this payment back.
    Dice({Apple}, {});
    const std::int32_t vp = VP();
    EXPECT_FALSE(React(idle));
    EXPECT_EQ(VP(), vp);
}

}  // namespace
}  // namespace rh::testing_abilities
