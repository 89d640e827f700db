/*
 * Feeds rows of rolled faces to one ability that pays peons for a pair, and checks whether the
 * general stock or the construction-only stock receives them. The same ability object serves every
 * row, with the building's level and the limit set anew before the dice are placed and the
 * reaction raised.
 */
#include <gtest/gtest.h>

#include "abilities/PeonsGainIf2SameDiceAbility.h"
#include "abilities/RewardFixture.h"

namespace rh::testing_abilities {
namespace {

using TwoSameDicePeons = RewardFixture;

TEST_F(TwoSameDicePeons, UnrestrictedOnlyWhenUnspecifiedOtherwiseForConstruction) {
    struct Case {
        const char* what;
        int level;
        PeonAction limit;
        std::vector<int> faces;
        std::int32_t general;
        std::int32_t construction;
    };
    // The award is 2 at level 0. The last row gets 4, which is the award of 2 plus level 2.
    const std::vector<Case> cases = {
        {"unspecified: general peons", 0, PeonAction::Unspecified, {Wood, Wood, Apple}, 2, 0},
        {"harvest limit: construction only", 0, PeonAction::Harvest, {Gold, Stone, Gold}, 0, 2},
        {"construct limit", 0, PeonAction::Construct, {Apple, Apple}, 0, 2},
        {"all different: nothing", 0, PeonAction::Unspecified, {Apple, Wood, Stone}, 0, 0},
        {"no dice: nothing", 0, PeonAction::Unspecified, {}, 0, 0},
        {"level 2", 2, PeonAction::VillageSheet, {Stone, Stone}, 0, 4},
    };
    auto& a = Attach<PeonsGainIf2SameDiceAbility>(Building("Building_Workshop"));
    a.PeonsAward = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Working("Building_Workshop", c.level);
        a.PeonsActionLimitedTo = c.limit;
        Dice(c.faces, {});
        // The reaction counts as an act even in the rows that pay nothing; only the ability on the
        // unbuilt building reports none.
        EXPECT_TRUE(React(a));
        EXPECT_EQ(Peons(), c.general);
        EXPECT_EQ(Treasury().PeonsForConstructionOnly(), c.construction);
        EXPECT_EQ(Treasury().PeonsForGatheringOnly(), 0);
    }
    auto& idle = Attach<PeonsGainIf2SameDiceAbility>(Unbuilt());
    idle.PeonsAward = 2;
    Dice({Wood, Wood}, {});
    EXPECT_FALSE(React(idle));
    EXPECT_EQ(Peons(), 0);
}

}  // namespace
}  // namespace rh::testing_abilities
