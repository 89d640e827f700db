/*
 * Checks that dice showing the same resource at least twice bring general peons, more at a higher
 * level, and that an unbuilt building does not react.
 */
#include <gtest/gtest.h>

#include "abilities/RewardFixture.h"
#include "abilities/SettlersAbility.h"

namespace rh::testing_abilities {
namespace {

using Settlers = RewardFixture;

TEST_F(Settlers, GeneralPeonsWhenTwoDiceAgree) {
    struct Case {
        const char* what;
        int level;
        std::vector<int> faces;
        std::int32_t peons;
    };
    // Three alike still pay one award, 1 + 3 = 4 peons at level 3. With all dice different the
    // reaction still returns true but gives 0.
    const std::vector<Case> cases = {
        {"two alike", 0, {Apple, Stone, Apple}, 1},
        {"all different", 0, {Apple, Stone}, 0},
        {"level 3, all alike", 3, {Wood, Wood, Wood}, 4},
    };
    auto& a = Attach<SettlersAbility>(Building("Building_Orchard"));
    a.PeonsAward = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Working("Building_Orchard", c.level);
        Dice(c.faces, {});
        EXPECT_TRUE(React(a));
        EXPECT_EQ(Peons(), c.peons);
        EXPECT_EQ(Treasury().PeonsForConstructionOnly(), 0);
    }
    auto& idle = Attach<SettlersAbility>(Building("Building_Tollhouse"));
    idle.PeonsAward = 1;
    // The last case left 4 peons, which would spoil the check for 0 below.
    Treasury().ResetPeonsResourcesDiscountsBlueprints();
    Dice({Wood, Wood}, {});
    EXPECT_FALSE(React(idle)) << "not built";
    EXPECT_EQ(Peons(), 0);
}

}  // namespace
}  // namespace rh::testing_abilities
