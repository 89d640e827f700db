#include <gtest/gtest.h>

#include "abilities/CounterAbilityFixture.h"
#include "abilities/GainVPWhenNumberOfConstructionBoxesAreCrossedAbility.h"
#include "sheet/ConstructionBox.h"

namespace rh::testing_abilities {
namespace {

class BoxesCrossed : public CounterAbilityFixture {
protected:
    void SetUp() override {
        CounterAbilityFixture::SetUp();
        StartSet(kMasonsHill);
    }
    /// A box's status change as the sheet reports it, crossed off (usage 1) or uncrossed (0),
    /// told to the ability alone (the sheet would refresh the box back to its payments).
    void Status(GainVPWhenNumberOfConstructionBoxesAreCrossedAbility& a, bool crossed) {
        ConstructionBox& box = Box("ConstructionBox_00");
        EmpireElementSaveData counters = box.GenerateSaveData();
        counters.UsageCounter = crossed ? 1 : 0;
        box.EmpireElement::Restore(counters);
        a.OnEventRaised(&box.Object());
    }
};

// The surveyor's office (2 boxes, AwardVP 1): the count reaching the number exactly pays 1 +
// level; an uncrossed box counts down, so crossing it again pays again only when the count
// comes back to the number.
TEST_F(BoxesCrossed, PaysWhenTheRoundsCrossedBoxesReachTheNumber) {
    struct Case {
        const char* name;
        int level;
        std::vector<bool> changes;
        std::int32_t vp;
        std::int32_t counter;
    };
    const std::vector<Case> cases = {
        {"one box", 0, {true}, 0, 1},
        {"the second pays", 0, {true, true}, 1, 2},
        {"the third pays nothing", 0, {true, true, true}, 1, 3},
        {"from 3, one uncrossed and crossed again pays nothing", 0, {true, true, true, false, true}, 1, 3},
        {"from 3, two uncrossed and one crossed pays again", 0, {true, true, true, false, false, true}, 2, 2},
        {"the count never falls below 0", 0, {false, true, true}, 1, 2},
        {"the level raises the points", 2, {true, true}, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartSet(kMasonsHill);
        auto& a = AbilityOf<GainVPWhenNumberOfConstructionBoxesAreCrossedAbility>(Working("Building_SurveyorsOffice", c.level));
        for (bool crossed : c.changes) Status(a, crossed);
        EXPECT_EQ(VP(), c.vp);
        EXPECT_EQ(a.Counter(), c.counter);
    }
}

TEST_F(BoxesCrossed, RealCrossingsAndTheirUndoFollowTheCount) {
    auto& a = AbilityOf<GainVPWhenNumberOfConstructionBoxesAreCrossedAbility>(Working("Building_SurveyorsOffice"));
    PeonsSet(12);
    for (const char* r : {"Apple", "Stone", "Wood", "Gold"}) Gain(r, 6);
    ASSERT_TRUE(CrossOff("ConstructionBox_00"));
    EXPECT_EQ(a.Counter(), 1);
    const std::int32_t before = VP();
    ASSERT_TRUE(CrossOff("ConstructionBox_01"));
    EXPECT_EQ(a.Counter(), 2);
    EXPECT_EQ(VP() - before, Box("ConstructionBox_01").VictoryPoints + 1) << "the box's points and the office's";
    EmpireOf(engine).CommandUndo();
    EXPECT_EQ(a.Counter(), 1) << "the undone payment uncrosses the box";
    EXPECT_EQ(VP(), before) << "the treasury's restore took the points back";
    NewRound();
    EXPECT_EQ(a.Counter(), 0);
}

}  // namespace
}  // namespace rh::testing_abilities
