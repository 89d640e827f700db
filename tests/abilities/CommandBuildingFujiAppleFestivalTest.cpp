/*
 * Tests the command that swaps a quantity of one resource for as much of another: first what it
 * accepts, then giving it and undoing it from a copy read out of the save.
 */
#include <gtest/gtest.h>

#include "abilities/CommandBuildingFujiAppleFestival.h"
#include "abilities/TradingFixture.h"

namespace rh::testing_abilities {
namespace {

class FestivalCommand : public TradingFixture {
protected:
    std::int32_t StartingSet() const override { return kQuayside; }
};

TEST_F(FestivalCommand, ValidatesTheBuildingAndTheSource) {
    BuildingController& b = Working("Building_HarvestFair");
    Gain("Apple", 2);
    struct Case {
        std::int32_t id;
        const char* src;
        std::int32_t quantity;
        bool valid;
    };
    // With 2 apples held, 2 is the last quantity accepted and 3 the first refused. The case with
    // id -5 asks for a single apple, which is affordable, so only the id can be the reason for
    // refusing it.
    for (const Case& c : std::vector<Case>{{b.ID(), "Apple", 2, true}, {b.ID(), "Apple", 3, false},
                                           {b.ID(), "Wood", 1, false}, {-5, "Apple", 1, false}}) {
        SCOPED_TRACE(std::string(c.src) + " " + std::to_string(c.quantity));
        EXPECT_EQ(Valid(CommandBuildingFujiAppleFestival(c.id, R(c.src), R("Stone"), c.quantity)), c.valid);
    }
}

// The same quantity taken and given; read back from the save it undoes the same way.
TEST_F(FestivalCommand, ExecutesUndoesAndRoundTripsThroughTheSave) {
    BuildingController& b = Working("Building_HarvestFair");
    Gain("Apple", 3);
    const std::string before = TreasuryText();
    EmpireOf(engine).CommandGive(std::make_unique<CommandBuildingFujiAppleFestival>(b.ID(), R("Apple"), R("Wood"), 2));
    EXPECT_EQ(Held("Apple"), 1);
    EXPECT_EQ(Held("Wood"), 2);
    EXPECT_TRUE(b.IsUsedInTurn());
    auto back = NewestThroughTheSave<CommandBuildingFujiAppleFestival>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->resourceSrcName, "Apple");
    EXPECT_EQ(back->resourceDstName, "Wood");
    EXPECT_EQ(back->resourceQuantity, 2);
    // The copy was read from text and has to be bound to the empire before Undo can reach the
    // treasury and the building.
    back->BindEmpire(EmpireOf(engine));
    back->Undo();
    // The whole treasury is compared, so the 2 wood must be gone as well as the 2 apples returned.
    EXPECT_EQ(TreasuryText(), before);
    EXPECT_FALSE(b.IsUsedInTurn());
}

}  // namespace
}  // namespace rh::testing_abilities
