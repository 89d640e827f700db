/*
 * Fires AtlantanAcademyAbility on a working building at two levels and on an unbuilt one, then
 * reads the gathering-only peons from the treasury.
 */
#include <gtest/gtest.h>

#include "abilities/AtlantanAcademyAbility.h"
#include "abilities/RewardFixture.h"

namespace rh::testing_abilities {
namespace {

using AtlantanAcademy = RewardFixture;

TEST_F(AtlantanAcademy, HarvestPeonsOfLevelPlusRewardWhileWorking) {
    auto& a = Attach<AtlantanAcademyAbility>(Building("Building_Watchtower"));
    a.PeonsReward = 1;
    for (int level : {0, 2}) {
        SCOPED_TRACE(level);
        Working("Building_Watchtower", level);
        EXPECT_TRUE(React(a, &Empire()->Object())) << "the sender is not read";
        // An absolute count: level 2 must read 3, not 4, so the peon of the level 0 pass may not
        // linger.
        EXPECT_EQ(Treasury().PeonsForGatheringOnly(), level + 1);
        EXPECT_EQ(Peons(), 0);
    }
    auto& idle = Attach<AtlantanAcademyAbility>(Unbuilt());
    idle.PeonsReward = 1;
    // Clears the 3 peons left by the last pass, which would spoil the zero check.
    Treasury().ResetPeonsResourcesDiscountsBlueprints();
    EXPECT_FALSE(React(idle));
    EXPECT_EQ(Treasury().PeonsForGatheringOnly(), 0);
}

}  // namespace
}  // namespace rh::testing_abilities
