#include <gtest/gtest.h>

#include "abilities/CommandSpendResourceForVP.h"
#include "abilities/TradingFixture.h"
#include "treasury/ResourceContainer.h"

namespace rh::testing_abilities {
namespace {

// No building of the shipped sets spends a resource for points yet: the command kind is
// tried on one of them as any building would give it.
class SpendForVP : public TradingFixture {
protected:
    std::int32_t StartingSet() const override { return kQuayside; }
};

// Valid when the units can be paid, jokers covering a shortfall.
TEST_F(SpendForVP, ValidatesThatTheUnitsCanBePaid) {
    BuildingController& b = Working("Building_Stonemarket");
    Gain("Stone", 1);
    Gain("Joker", 1);
    struct Case {
        std::int32_t id;
        const char* resource;
        std::int32_t quantity;
        bool valid;
    };
    for (const Case& c : std::vector<Case>{{b.ID(), "Stone", 1, true},
                                           {b.ID(), "Stone", 2, true},
                                           {b.ID(), "Stone", 3, false},
                                           {b.ID(), "Stone", 0, false},
                                           {-5, "Stone", 1, false}}) {
        SCOPED_TRACE(std::to_string(c.quantity));
        EXPECT_EQ(Valid(CommandSpendResourceForVP(c.id, ResourceContainer(R(c.resource), c.quantity), 3)), c.valid);
    }
}

// Paid (the joker covering the second unit), the points come; read back from the save it
// undoes the same way, points included.
TEST_F(SpendForVP, ExecutesUndoesAndRoundTripsThroughTheSave) {
    BuildingController& b = Working("Building_Stonemarket");
    Gain("Stone", 1);
    Gain("Joker", 1);
    const std::string before = TreasuryText();
    const std::int32_t points = Treasury().VictoryPoints();
    EmpireOf(engine).CommandGive(std::make_unique<CommandSpendResourceForVP>(b.ID(), ResourceContainer(R("Stone"), 2), 3));
    EXPECT_EQ(Held("Stone"), 0);
    EXPECT_EQ(Held("Joker"), 0);
    EXPECT_EQ(Treasury().VictoryPoints(), points + 3);
    EXPECT_TRUE(b.IsUsedInTurn());
    auto back = NewestThroughTheSave<CommandSpendResourceForVP>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->resourceName, "Stone");
    EXPECT_EQ(back->resourceQuantity, 2);
    EXPECT_EQ(back->vpToGain, 3);
    back->BindEmpire(EmpireOf(engine));
    back->Undo();
    EXPECT_EQ(TreasuryText(), before);
    EXPECT_FALSE(b.IsUsedInTurn());
}

}  // namespace
}  // namespace rh::testing_abilities
