/*
 * Attaches the ability to a building with an award of 3 and checks the points that one reaction
 * adds, 3 at level 0 and 3 + 1 = 4 at level 1.
 */
#include <gtest/gtest.h>

#include "abilities/FoodFestivalAbility.h"
#include "abilities/RewardFixture.h"

namespace rh::testing_abilities {
namespace {

using FoodFestival = RewardFixture;

TEST_F(FoodFestival, AwardPlusLevelPointsWhileWorking) {
    auto& a = Attach<FoodFestivalAbility>(Building("Building_Lumberyard"));
    a.Award = 3;
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        Working("Building_Lumberyard", level);
        const std::int32_t vp = VP();
        EXPECT_TRUE(React(a));
        EXPECT_EQ(VP() - vp, 3 + level);
    }
    // An unbuilt building gives no reaction, so the award of 3 stays unpaid.
    auto& idle = Attach<FoodFestivalAbility>(Unbuilt());
    idle.Award = 3;
    const std::int32_t vp = VP();
    EXPECT_FALSE(React(idle));
    EXPECT_EQ(VP(), vp);
}

}  // namespace
}  // namespace rh::testing_abilities
