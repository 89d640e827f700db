/*
 * Tests the command that gives a quantity of one resource through the welcome hall: what it
 * accepts, what it changes, and its undo from a copy read out of the save.
 */
#include <gtest/gtest.h>

#include "abilities/CommandBuildingWelcomeParty.h"
#include "abilities/TradingFixture.h"

namespace rh::testing_abilities {
namespace {

class WelcomePartyCommand : public TradingFixture {
protected:
    std::int32_t StartingSet() const override { return kQuayside; }
};

TEST_F(WelcomePartyCommand, ValidatesTheBuildingAndTheResource) {
    BuildingController& b = Working("Building_WelcomeHall");
    // Accepted without gaining any gold first, since the command takes nothing in return. The two
    // refusals below each change one argument of this call.
    EXPECT_TRUE(Valid(CommandBuildingWelcomeParty(b.ID(), R("Gold"), 2)));
    EXPECT_FALSE(Valid(CommandBuildingWelcomeParty(b.ID(), nullptr, 2)));
    EXPECT_FALSE(Valid(CommandBuildingWelcomeParty(-5, R("Gold"), 2)));
}

TEST_F(WelcomePartyCommand, ExecutesUndoesAndRoundTripsThroughTheSave) {
    BuildingController& b = Working("Building_WelcomeHall");
    const std::string before = TreasuryText();
    EmpireOf(engine).CommandGive(std::make_unique<CommandBuildingWelcomeParty>(b.ID(), R("Gold"), 2));
    EXPECT_EQ(Held("Gold"), 2);
    EXPECT_TRUE(b.IsUsedInTurn());
    auto back = NewestThroughTheSave<CommandBuildingWelcomeParty>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->resourceName, "Gold");
    EXPECT_EQ(back->resourceQuantity, 2);
    back->BindEmpire(EmpireOf(engine));
    // The undo runs on the copy, so the saved id, name and quantity must be enough to take the 2
    // gold back and free the building for the turn.
    back->Undo();
    EXPECT_EQ(TreasuryText(), before);
    EXPECT_FALSE(b.IsUsedInTurn());
}

}  // namespace
}  // namespace rh::testing_abilities
