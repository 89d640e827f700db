#include <gtest/gtest.h>

#include "abilities/GainVPForEachImperialSpaceAbility.h"
#include "abilities/RewardFixture.h"
#include "sheet/ConstructionBox.h"
#include "sheet/InnerBox.h"
#include "sheet/StorageBoxUI.h"

namespace rh::testing_abilities {
namespace {

class ImperialSpaces : public RewardFixture {
protected:
    std::vector<ConstructionBox*> Imperial() { return EmpireOf(engine).ImperialConstructionBoxes(); }
    /// Pays the box's inner boxes straight (no command: the ability is driven by hand) and
    /// crosses it off; returns the last inner box paid, the sender of the crossing use.
    InnerBox& CrossOffDirect(ConstructionBox& box) {
        for (InnerBox* inner : box.InnerBoxes())
            if (!inner->IsUsed()) inner->UsageIncrease();
        box.StatusRefresh();
        EXPECT_TRUE(box.IsCrossedOff());
        return *box.InnerBoxes().back();
    }
    GainVPForEachImperialSpaceAbility& Ability(BuildingController& b) {
        auto& a = Attach<GainVPForEachImperialSpaceAbility>(b);
        a.VPAward = 2;
        return a;
    }
};

// VPAward 2: built at level 0 with three spaces crossed off pays 3 x 2; the next space pays 2;
// the upgrade to level 1 with four crossed off pays 4 x 1; a space after it pays 3.
TEST_F(ImperialSpaces, CatchUpKeepsEverySpacePaidAtTheCurrentRate) {
    const std::vector<ConstructionBox*> boxes = Imperial();
    ASSERT_GE(boxes.size(), 5u);
    for (int k = 0; k < 3; ++k) CrossOffDirect(*boxes[k]);
    BuildingController& b = Working("Building_Tollhouse");
    auto& a = Ability(b);
    EXPECT_EQ(a.CalculateNumberOfCrossedOffImperialConstructionBoxes(), 3);

    std::int32_t vp = VP();
    a.OnBuildingBuiltOrUpgraded(&b.Object());
    EXPECT_EQ(VP() - vp, 6);
    EXPECT_EQ(Acts(a), 1);

    vp = VP();
    EXPECT_TRUE(React(a, &CrossOffDirect(*boxes[3]).Object()));
    EXPECT_EQ(VP() - vp, 2 + boxes[3]->VictoryPoints) << "the box's own points and the ability's";

    vp = VP();
    b.LevelPendingUp();
    a.OnBuildingBuiltOrUpgraded(&b.Object());
    EXPECT_EQ(VP() - vp, 4);

    vp = VP();
    EXPECT_TRUE(React(a, &CrossOffDirect(*boxes[4]).Object()));
    EXPECT_EQ(VP() - vp, 3 + boxes[4]->VictoryPoints);

    vp = VP();
    a.OnBuildingBuiltOrUpgraded(&Building("Building_Watchtower").Object());
    a.OnBuildingBuiltOrUpgraded(nullptr);
    EXPECT_EQ(VP(), vp) << "another building's upgrade";
}

TEST_F(ImperialSpaces, NothingCrossedOffOnBuildKeepsTheFullRateForLater) {
    BuildingController& b = Working("Building_Tollhouse");
    auto& a = Ability(b);
    std::int32_t vp = VP();
    a.OnBuildingBuiltOrUpgraded(&b.Object());
    EXPECT_EQ(VP(), vp);
    EXPECT_EQ(Acts(a), 0) << "nothing paid, nothing raised";
    EXPECT_EQ(b.UsageCounter(), 0);

    const std::vector<ConstructionBox*> boxes = Imperial();
    CrossOffDirect(*boxes[0]);
    CrossOffDirect(*boxes[1]);
    vp = VP();
    b.LevelPendingUp();
    a.OnBuildingBuiltOrUpgraded(&b.Object());
    EXPECT_EQ(VP() - vp, 2 * 3) << "two spaces at 2 + level 1 pending";
}

// Only the use that crosses off an imperial construction box pays: not its first inner box,
// not a plain construction box, not a storage's inner box, not a building not yet built.
TEST_F(ImperialSpaces, OnlyTheCrossingUseOfAnImperialBoxPays) {
    BuildingController& b = Working("Building_Tollhouse");
    auto& a = Ability(b);
    ConstructionBox& imperial = *Imperial().front();
    ASSERT_GE(imperial.InnerBoxes().size(), 2u);
    std::int32_t vp = VP();
    imperial.InnerBoxes().front()->UsageIncrease();
    EXPECT_FALSE(React(a, &imperial.InnerBoxes().front()->Object())) << "half paid";
    EXPECT_EQ(VP(), vp);

    ConstructionBox& plain = Box("ConstructionBox_00");
    ASSERT_FALSE(plain.IsImperial);
    EXPECT_FALSE(React(a, &CrossOffDirect(plain).Object()));

    SceneObject& storageBox = engine.CreateObject("StorageBox");
    auto& storageInner = engine.CreateObject("Inner", &storageBox).AddComponent<InnerBox>();
    storageBox.AddComponent<StorageBoxUI>().InnerBoxes();
    ASSERT_NE(storageInner.ParentBox, nullptr);
    storageInner.UsageIncrease();
    EXPECT_FALSE(React(a, &storageInner.Object())) << "a storage's inner box";
    EXPECT_FALSE(React(a, &b.Object())) << "not an inner box";
    vp = VP();
    EXPECT_EQ(Acts(a), 0);

    auto& idle = Ability(Unbuilt());
    EXPECT_FALSE(React(idle, &CrossOffDirect(imperial).Object()));
    EXPECT_EQ(VP() - vp, imperial.VictoryPoints) << "only the box's own points";
}

// The use each payment marks on the building follows undo: uncrossing a paid space, or taking
// back an upgrade whose catch-up paid, takes the mark back; an uncrossed space that never paid
// (or another building's revoke) takes nothing.
TEST_F(ImperialSpaces, UndoTakesBackTheUseItsPaymentMarked) {
    const std::vector<ConstructionBox*> boxes = Imperial();
    ASSERT_GE(boxes.size(), 2u);
    BuildingController& b = Working("Building_Tollhouse");
    auto& a = Ability(b);
    InnerBox& crossing = CrossOffDirect(*boxes[0]);
    EXPECT_TRUE(React(a, &crossing.Object()));
    EXPECT_EQ(b.UsageCounter(), 1);

    b.LevelPendingUp();
    a.OnBuildingBuiltOrUpgraded(&b.Object());
    EXPECT_EQ(b.UsageCounter(), 2) << "the catch-up of one crossed space";
    a.OnUpgradeRevoked(&Building("Building_Watchtower").Object());
    EXPECT_EQ(b.UsageCounter(), 2) << "another building's revoke";
    b.LevelPendingDown();
    a.OnUpgradeRevoked(&b.Object());
    EXPECT_EQ(b.UsageCounter(), 1);

    crossing.UsageDecrease();
    a.Undo(&crossing.Object());
    EXPECT_EQ(b.UsageCounter(), 0) << "the space is no longer crossed off";
    a.Undo(&crossing.Object());
    EXPECT_EQ(b.UsageCounter(), 0) << "never below zero";

    ConstructionBox* plain = nullptr;
    for (ConstructionBox* box : engine.FindObjectsOfType<ConstructionBox>())
        if (!box->IsImperial) plain = box;
    ASSERT_NE(plain, nullptr);
    InnerBox& other = CrossOffDirect(*plain);
    b.UsageIncrease();
    other.UsageDecrease();
    a.Undo(&other.Object());
    EXPECT_EQ(b.UsageCounter(), 1) << "a plain box's undo pays nothing back";
}

}  // namespace
}  // namespace rh::testing_abilities
