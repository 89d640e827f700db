/*
 * Sets resource dice, lets the attached ability react and compares the stone held, the points
 * gained and whether it acted. IsVPMainAward chooses which of the two awards the level is added
 * to. Further checks cover an unbuilt building and awards of zero.
 */
#include <gtest/gtest.h>

#include "abilities/GainResourceAndVPWhenAllResourceDiceSameAbility.h"
#include "abilities/RewardFixture.h"

namespace rh::testing_abilities {
namespace {

using AllDiceSame = RewardFixture;

// Resource award 2 stone, VP award 3: the main award grows with the level, the other is flat.
TEST_F(AllDiceSame, PaysBothAwardsWhenTheDiceAgree) {
    struct Case {
        const char* what;
        int level;
        bool vpMain;
        std::vector<int> faces;
        bool acts;
        std::int32_t stone;
        std::int32_t vp;
    };
    // At level 2 with points as the main award, 3 + 2 = 5 points come with 2 stone; with the
    // resource as the main award, 2 + 2 = 4 stone come with 3 points.
    const std::vector<Case> cases = {
        {"points main, level 0", 0, true, {Wood, Wood, Wood}, true, 2, 3},
        {"resource main, level 0", 0, false, {Gold, Gold}, true, 2, 3},
        {"no resource dice: all same holds", 0, true, {}, true, 2, 3},
        {"one die agrees with itself", 0, false, {Apple}, true, 2, 3},
        {"two differ", 0, true, {Wood, Wood, Apple}, false, 0, 0},
        {"points main, level 2", 2, true, {Stone, Stone}, true, 2, 5},
        {"resource main, level 2", 2, false, {Stone, Stone}, true, 4, 3},
    };
    auto& a = Attach<GainResourceAndVPWhenAllResourceDiceSameAbility>(Building("Building_Watchtower"));
    a.ResourceAward = {R("Stone"), 2};
    a.VPAward = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Working("Building_Watchtower", c.level);
        a.IsVPMainAward = c.vpMain;
        Dice(c.faces, {});
        const std::int32_t vp = VP();
        EXPECT_EQ(React(a), c.acts);
        // Stone is compared as a total, so each row has to start without any, while points are
        // compared as a difference.
        EXPECT_EQ(Held("Stone"), c.stone);
        EXPECT_EQ(VP() - vp, c.vp);
        // The quantity follows the main award and the level, not the dice: the row with differing
        // dice still reports 3.
        EXPECT_EQ(a.GetRewardQuantity(), (c.vpMain ? 3 : 2) + c.level);
    }
    auto& idle = Attach<GainResourceAndVPWhenAllResourceDiceSameAbility>(Unbuilt());
    idle.ResourceAward = {R("Stone"), 2};
    idle.VPAward = 3;
    // The last row leaves 4 stone, which would hide that the unbuilt building pays none.
    Treasury().ResetPeonsResourcesDiscountsBlueprints();
    Dice({Wood, Wood}, {});
    EXPECT_FALSE(React(idle));
    EXPECT_EQ(Held("Stone"), 0);
}

// Level 1 would turn a zero main award into 1 if it were added regardless. The reaction still
// returns true, since the dice agree.
TEST_F(AllDiceSame, ZeroAwardsPayNothing) {
    BuildingController& b = Working("Building_Watchtower", 1);
    auto& a = Attach<GainResourceAndVPWhenAllResourceDiceSameAbility>(b);
    a.ResourceAward = {R("Stone"), 0};
    a.VPAward = 0;
    for (bool vpMain : {true, false}) {
        a.IsVPMainAward = vpMain;
        Dice({Wood, Wood}, {});
        const std::int32_t vp = VP();
        EXPECT_TRUE(React(a));
        EXPECT_EQ(VP(), vp) << "the level alone does not make an award";
        EXPECT_EQ(Held("Stone"), 0);
    }
}

}  // namespace
}  // namespace rh::testing_abilities
