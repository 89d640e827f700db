/*
 * Puts a table of dice rolls through CherryGreenwoodAbility on one building and compares the
 * points before and after each event, then repeats a paying roll on an unbuilt building.
 */
#include <gtest/gtest.h>

#include "abilities/CherryGreenwoodAbility.h"
#include "abilities/RewardFixture.h"

namespace rh::testing_abilities {
namespace {

using CherryGreenwood = RewardFixture;

TEST_F(CherryGreenwood, PaysForTwoDiceOfItsResourceAndActsWheneverWorking) {
    struct Case {
        const char* what;
        int level;
        std::vector<int> faces;
        std::int32_t vp;
    };
    // Two matching dice are the threshold and a third adds nothing: three apples at level 2 pay 2
    // + 2 = 4 once.
    const std::vector<Case> cases = {
        {"two apples at level 0", 0, {Apple, Apple, Wood}, 2},
        {"one apple: nothing", 0, {Apple, Wood, Stone}, 0},
        {"a joker is no apple", 0, {Apple, Joker}, 0},
        {"no dice", 0, {}, 0},
        {"three apples at level 2", 2, {Apple, Apple, Apple}, 4},
    };
    auto& a = Attach<CherryGreenwoodAbility>(Building("Building_Tollhouse"));
    a.Reward = 2;
    a.ResourceToTest = R("Apple");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Working("Building_Tollhouse", c.level);
        Rolled(c.faces, {2});
        // Read anew for each case, because points add up over the loop.
        const std::int32_t vp = VP();
        EXPECT_TRUE(React(a)) << "acts whether rewarded or not";
        EXPECT_EQ(VP() - vp, c.vp);
    }
    auto& idle = Attach<CherryGreenwoodAbility>(Unbuilt());
    idle.Reward = 2;
    idle.ResourceToTest = R("Apple");
    // This roll pays a working building, so only the building's state can explain the zero.
    Rolled({Apple, Apple}, {});
    const std::int32_t vp = VP();
    EXPECT_FALSE(React(idle)) << "a building not working";
    EXPECT_EQ(VP(), vp);
}

}  // namespace
}  // namespace rh::testing_abilities
