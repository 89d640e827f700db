/*
 * Sends harvests and their undos to the ColossusAbility of the giant totem and checks the points
 * it pays. Counter follows the wood harvested in the round and AdditionalCounter marks the round
 * as paid; an undo lowers the first and can clear the second, and a new round resets both.
 */
#include <gtest/gtest.h>

#include "abilities/ColossusAbility.h"
#include "abilities/CounterAbilityFixture.h"

namespace rh::testing_abilities {
namespace {

class Colossus : public CounterAbilityFixture {
protected:
    // The base must be set up first; StartSet then opens the set in which the tests find the giant
    // totem.
    void SetUp() override {
        CounterAbilityFixture::SetUp();
        StartSet(kHarvestVale);
    }
};

// The giant totem: 3 wood harvested in a round pay level + 1 points, once a round.
TEST_F(Colossus, PaysOnceWhenTheRoundsHarvestsOfItsResourceReachTheQuantity) {
    struct Step {
        bool undo;
        const char* resource;
        std::int32_t quantity;
    };
    struct Case {
        const char* name;
        int level;
        std::vector<Step> steps;
        std::int32_t vp;  // paid over the steps (an undo does not take points back here)
        // Wood counted at the end; it runs on past the quantity of 3.
        std::int32_t counter;
        // 1 while the round counts as paid, 0 before that or once an undo has re-armed it.
        std::int32_t paid;
    };
    // In the re-arming case the counter goes 2, 4 (pays), 2 (re-armed), 3 (pays again), which
    // gives 2 points. In the case after it the counter goes 3 (pays), 4, 3, 5 and never drops
    // under 3, so 1 point is all.
    const std::vector<Case> cases = {
        {"short of the quantity", 0, {{false, "Wood", 2}}, 0, 2, 0},
        {"2 then 2 pay once", 0, {{false, "Wood", 2}, {false, "Wood", 2}}, 1, 4, 1},
        {"once a round", 0, {{false, "Wood", 3}, {false, "Wood", 3}}, 1, 6, 1},
        {"other resources count nothing", 0, {{false, "Stone", 3}, {false, "Apple", 3}}, 0, 0, 0},
        {"the level raises the points", 2, {{false, "Wood", 3}}, 3, 3, 1},
        {"an undo back under the quantity re-arms it, a new harvest pays again", 0,
         {{false, "Wood", 2}, {false, "Wood", 2}, {true, "Wood", 2}, {false, "Wood", 1}}, 2, 3, 1},
        {"an undo that stays at the quantity keeps it paid", 0,
         {{false, "Wood", 3}, {false, "Wood", 1}, {true, "Wood", 1}, {false, "Wood", 2}}, 1, 5, 1},
        {"the undo of another resource changes nothing", 0, {{false, "Wood", 3}, {true, "Stone", 3}}, 1, 3, 1},
        {"the counter never falls below 0", 0, {{false, "Wood", 1}, {true, "Wood", 3}}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Started afresh for each case, since points and counters are compared as totals.
        StartSet(kHarvestVale);
        auto& a = AbilityOf<ColossusAbility>(Working("Building_GiantTotem", c.level));
        for (const Step& s : c.steps)
            s.undo ? HarvestUndone(s.resource, s.quantity) : Harvested(s.resource, s.quantity);
        EXPECT_EQ(VP(), c.vp);
        EXPECT_EQ(a.Counter(), c.counter);
        EXPECT_EQ(a.AdditionalCounter(), c.paid);
    }
}

TEST_F(Colossus, CountsOnlyWhileWorkingAndARoundStartsFromZero) {
    auto& a = AbilityOf<ColossusAbility>(Building("Building_GiantTotem"));
    // A harvest before the building works is dropped, not stored: the same 3 wood must be
    // harvested again to pay.
    Harvested("Wood", 3);
    EXPECT_EQ(a.Counter(), 0);
    EXPECT_EQ(VP(), 0);
    Working("Building_GiantTotem");
    Harvested("Wood", 3);
    EXPECT_EQ(VP(), 1);
    NewRound();
    EXPECT_EQ(a.Counter(), 0);
    EXPECT_EQ(a.AdditionalCounter(), 0);
    Harvested("Wood", 3);
    EXPECT_EQ(VP(), 2) << "a new round pays again";
}

}  // namespace
}  // namespace rh::testing_abilities
