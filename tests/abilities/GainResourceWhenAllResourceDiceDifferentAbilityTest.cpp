/*
 * Sets resource dice, lets the attached ability react and compares the gold held. The reaction's
 * result tells whether the building works, not whether the dice paid, so gold is what separates a
 * hit from a miss.
 */
#include <gtest/gtest.h>

#include "abilities/GainResourceWhenAllResourceDiceDifferentAbility.h"
#include "abilities/RewardFixture.h"

namespace rh::testing_abilities {
namespace {

using AllDiceDifferentResource = RewardFixture;

TEST_F(AllDiceDifferentResource, GrantsAwardPlusLevelWhenNoTwoDiceAgree) {
    struct Case {
        const char* what;
        int level;
        std::vector<int> faces;
        std::int32_t gold;
    };
    // With an award of 1, level 2 pays 1 + 2 = 3. A joker beside wood counts as a different face,
    // and no dice at all count as all different.
    const std::vector<Case> cases = {
        {"all different", 0, {Apple, Wood, Stone}, 1},
        {"no dice", 0, {}, 1},
        {"two alike", 0, {Apple, Apple, Stone}, 0},
        {"at level 2", 2, {Wood, Joker}, 3},
    };
    auto& a = Attach<GainResourceWhenAllResourceDiceDifferentAbility>(Building("Building_Tradepost"));
    a.Award = {R("Gold"), 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Working("Building_Tradepost", c.level);
        Dice(c.faces, {});
        EXPECT_TRUE(React(a)) << "acts whenever the building works";
        EXPECT_EQ(Held("Gold"), c.gold);
    }
    auto& idle = Attach<GainResourceWhenAllResourceDiceDifferentAbility>(Unbuilt());
    idle.Award = {R("Gold"), 1};
    // Clears the 3 gold of the last row, so a total of 0 shows that the unbuilt building paid
    // nothing.
    Treasury().ResetPeonsResourcesDiscountsBlueprints();
    Dice({Apple, Wood}, {});
    EXPECT_FALSE(React(idle));
    EXPECT_EQ(Held("Gold"), 0);
}

}  // namespace
}  // namespace rh::testing_abilities
