#include <gtest/gtest.h>

#include "abilities/GainVPForEachBlueprintUsedAbility.h"
#include "abilities/RewardFixture.h"

namespace rh::testing_abilities {
namespace {

using BlueprintUsed = RewardFixture;

// VPAward 3: the first payment settles every level including the pending ones, each later
// one pays for one upgrade.
TEST_F(BlueprintUsed, FirstPaymentCoversEveryLevelLaterOnesOneEach) {
    BuildingController& b = Working("Building_Tollhouse", 1);
    auto& a = Attach<GainVPForEachBlueprintUsedAbility>(b);
    a.VPAward = 3;
    b.LevelPendingUp();  // level 1, one pending
    std::int32_t vp = VP();
    EXPECT_TRUE(React(a, &b.Object()));
    EXPECT_EQ(VP() - vp, 6) << "3 x (1 + 1 pending)";
    EXPECT_EQ(b.UsageCounter(), 1);
    vp = VP();
    b.LevelPendingUp();
    EXPECT_TRUE(React(a, &b.Object()));
    EXPECT_EQ(VP() - vp, 3);

    vp = VP();
    EXPECT_FALSE(React(a, &Building("Building_Watchtower").Object())) << "another building's upgrade";
    EXPECT_FALSE(React(a, nullptr));
    EXPECT_EQ(VP(), vp);

    BuildingController& unbuilt = Unbuilt();
    auto& idle = Attach<GainVPForEachBlueprintUsedAbility>(unbuilt);
    idle.VPAward = 3;
    EXPECT_FALSE(React(idle, &unbuilt.Object()));
    EXPECT_EQ(VP(), vp);
}

// Wired to the shared event in a running game: built at level 0 it pays nothing yet, and
// each shape placed later pays VPAward.
TEST_F(BlueprintUsed, BuiltAtLevelZeroPaysFromTheFirstUpgrade) {
    BuildingController& b = Building("Building_Watchtower");
    auto& a = Attach<GainVPForEachBlueprintUsedAbility>(b);
    a.VPAward = 2;
    a.Event = b.OnBuildingBuiltOrUpgradeEvent;
    ASSERT_NE(a.Event, nullptr);
    a.SetEnabled(false);
    a.SetEnabled(true);
    const std::int64_t before = Acts(a);
    Working("Building_Watchtower");
    EXPECT_EQ(Acts(a), before + 1) << "the build";
    const std::int32_t vp = VP();
    b.LevelPendingUp();
    EXPECT_EQ(VP() - vp, 2);
    b.LevelPendingUp();
    EXPECT_EQ(VP() - vp, 4);
    EXPECT_EQ(Acts(a), before + 3);
}

}  // namespace
}  // namespace rh::testing_abilities
