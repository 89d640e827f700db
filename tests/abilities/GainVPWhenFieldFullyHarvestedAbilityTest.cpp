/*
 * Tests an ability that pays victory points for fully harvested fields along two paths. Completing
 * a field reaches it as a reaction with the field as sender, while building or upgrading its own
 * building triggers a catch-up over the fields already full. The fields are filled without
 * commands and the handlers are called by hand, so each payment can be measured on its own.
 */
#include <gtest/gtest.h>

#include "abilities/GainVPWhenFieldFullyHarvestedAbility.h"
#include "abilities/RewardFixture.h"
#include "sheet/FieldController.h"
#include "sheet/HarvestingBox.h"

namespace rh::testing_abilities {
namespace {

class FieldFullyHarvested : public RewardFixture {
protected:
    /// Marks every box of the field harvested (no command) and lets the field notice.
    FieldController& HarvestAll(const char* name) {
        FieldController& f = Field(name);
        for (HarvestingBox* box : f.Boxes())
            if (!box->IsUsed()) box->UsageIncrease();
        f.ResourceHarvestedHandle();
        EXPECT_TRUE(f.IsFullyHarvested()) << name;
        return f;
    }
};

// RewardAmount 1: a field completed pays 1 + level (pending included); the catch-up on build
// pays every full field at that rate, later upgrades 1 for each.
TEST_F(FieldFullyHarvested, PaysEachFieldAndCatchesUpOnBuildAndUpgrade) {
    // Filled before the ability is attached, so these two fields pay only through the catch-up: 2
    // fields x (1 + level 1) = 4.
    HarvestAll("FieldWood");
    HarvestAll("FieldStone");
    BuildingController& b = Working("Building_Lumberyard", 1);
    auto& a = Attach<GainVPWhenFieldFullyHarvestedAbility>(b);
    a.RewardAmount = 1;
    EXPECT_EQ(a.CalculateNumberOfFullyHarvestedFields(), 2);

    std::int32_t vp = VP();
    a.OnBuildingBuiltOrUpgraded(&b.Object());
    EXPECT_EQ(VP() - vp, 2 * 2);

    vp = VP();
    EXPECT_TRUE(React(a, &HarvestAll("FieldApple").Object()));
    EXPECT_EQ(VP() - vp, 2);

    vp = VP();
    // The three full fields were already paid at rate 2, so raising the rate to 3 owes each of
    // them the difference of 1.
    b.LevelPendingUp();
    a.OnBuildingBuiltOrUpgraded(&b.Object());
    EXPECT_EQ(VP() - vp, 3) << "one more for each of three full fields";
    vp = VP();
    EXPECT_TRUE(React(a, &HarvestAll("FieldGold").Object()));
    EXPECT_EQ(VP() - vp, 3) << "1 + level 1 + 1 pending";

    vp = VP();
    // Four fields are full by now, yet another building as sender must start no catch-up.
    a.OnBuildingBuiltOrUpgraded(&Building("Building_Tollhouse").Object());
    EXPECT_EQ(VP(), vp);
}

TEST_F(FieldFullyHarvested, NoFullFieldPaysNothingAndAnUnbuiltBuildingNeverActs) {
    BuildingController& b = Working("Building_Lumberyard");
    auto& a = Attach<GainVPWhenFieldFullyHarvestedAbility>(b);
    a.RewardAmount = 1;
    const std::int32_t vp = VP();
    a.OnBuildingBuiltOrUpgraded(&b.Object());
    EXPECT_EQ(VP(), vp);
    EXPECT_EQ(Acts(a), 0);

    auto& idle = Attach<GainVPWhenFieldFullyHarvestedAbility>(Unbuilt());
    idle.RewardAmount = 1;
    EXPECT_FALSE(React(idle, &HarvestAll("FieldWood").Object()));
    idle.OnBuildingBuiltOrUpgraded(&Unbuilt().Object());
    EXPECT_EQ(VP(), vp);
}

}  // namespace
}  // namespace rh::testing_abilities
