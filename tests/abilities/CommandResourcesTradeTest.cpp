#include <gtest/gtest.h>

#include "abilities/CommandResourcesTrade.h"
#include "abilities/TradingFixture.h"

namespace rh::testing_abilities {
namespace {

class ResourcesTrade : public TradingFixture {
protected:
    std::int32_t StartingSet() const override { return kQuayside; }
};

// Valid while the building exists, both resources are known and the source is held in stock
// (a joker does not stand in for a trade's units).
TEST_F(ResourcesTrade, ValidatesTheBuildingAndTheSource) {
    BuildingController& b = Working("Building_Woodshed");
    Gain("Wood", 2);
    Gain("Joker", 3);
    struct Case {
        std::int32_t id;
        const char* src;
        const char* dst;
        std::int32_t given;
        bool valid;
    };
    const std::vector<Case> cases = {
        {b.ID(), "Wood", "Stone", 2, true},
        {b.ID(), "Wood", "Stone", 3, false},
        {b.ID(), "Gold", "Stone", 1, false},
        {b.ID(), "Wood", "Nowhere", 1, false},
        {b.ID(), "Wood", "Stone", 0, false},
        {-5, "Wood", "Stone", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.src) + " " + std::to_string(c.given));
        CommandResourcesTrade command(c.id, R(c.src), R(c.dst), c.given, c.given);
        if (!R(c.dst)) command.resourceDstName = c.dst;
        EXPECT_EQ(Valid(command), c.valid);
    }
}

// Given, it takes and gives, marks the building used; read back from the save it undoes the
// same way: the whole treasury and the building's use come back.
TEST_F(ResourcesTrade, ExecutesUndoesAndRoundTripsThroughTheSave) {
    BuildingController& b = Working("Building_Woodshed");
    Gain("Wood", 3);
    const std::string before = TreasuryText();
    EmpireOf(engine).CommandGive(std::make_unique<CommandResourcesTrade>(b.ID(), R("Wood"), R("Stone"), 2, 4));
    EXPECT_EQ(Held("Wood"), 1);
    EXPECT_EQ(Held("Stone"), 4);
    EXPECT_TRUE(b.IsUsedInTurn());
    auto back = NewestThroughTheSave<CommandResourcesTrade>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->elementId, b.ID());
    EXPECT_EQ(back->resourceSrcName, "Wood");
    EXPECT_EQ(back->resourceDstName, "Stone");
    EXPECT_EQ(back->resourceSrcQuantity, 2);
    EXPECT_EQ(back->resourceDstQuantity, 4);
    back->BindEmpire(EmpireOf(engine));
    back->Undo();
    EXPECT_EQ(TreasuryText(), before);
    EXPECT_FALSE(b.IsUsedInTurn());
}

}  // namespace
}  // namespace rh::testing_abilities
