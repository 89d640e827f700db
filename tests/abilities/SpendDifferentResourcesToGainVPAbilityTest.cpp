/*
 * Checks an ability that keeps a counter per counted resource and pays as soon as three of them
 * are above 0, whatever their sizes. A payment sets the counters back to 0, so later spendings can
 * pay again in the same round. Taking a treasury snapshot also saves the counters, and restoring
 * it brings back points and counters together.
 */
#include <gtest/gtest.h>

#include "abilities/SpendDifferentResourcesToGainVPAbility.h"
#include "abilities/SpendingFixture.h"

namespace rh::testing_abilities {
namespace {

using SpendDifferent = SpendingFixture;

// The bazaar: 3 different counted resources (of apple, stone, wood, gold) spent in a round pay
// 1 + level once, and counting starts over.
TEST_F(SpendDifferent, ThreeDifferentResourcesPayOnceAndCountingStartsOver) {
    struct Case {
        const char* name;
        int level;
        std::vector<const char*> spent;
        std::int32_t vp;
        int stillCounted;  // counters above 0 afterwards
    };
    // Repeats raise a counter without adding a kind: stone, stone, wood is two kinds.
    const std::vector<Case> cases = {
        {"stone, stone, wood", 0, {"Stone", "Stone", "Wood"}, 0, 2},
        {"then apple pays and all start from 0", 0, {"Stone", "Stone", "Wood", "Apple"}, 1, 0},
        {"twice", 0, {"Stone", "Wood", "Apple", "Gold", "Stone", "Wood"}, 2, 0},
        {"the level", 2, {"Gold", "Wood", "Apple"}, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartSet(kMasonsHill);
        auto& a = AbilityOf<SpendDifferentResourcesToGainVPAbility>(Working("Building_Bazaar", c.level));
        for (const char* r : c.spent) Spend(r, 1);
        EXPECT_EQ(VP(), c.vp);
        int counted = 0;
        for (const ResourceContainer& counter : a.ResourcesCounters) counted += counter.Quantity > 0;
        EXPECT_EQ(counted, c.stillCounted);
        // Stays at 1 even after two payments, so it tells whether the ability has paid and not how
        // often.
        EXPECT_EQ(a.AbilityActivatedCounter, c.vp > 0 ? 1 : 0);
    }
}

TEST_F(SpendDifferent, UndoOfThePayingSpendingBringsBackTheCounters) {
    auto& a = AbilityOf<SpendDifferentResourcesToGainVPAbility>(Working("Building_Bazaar"));
    Spend("Stone", 1);
    Spend("Wood", 1);
    // Has to come before the apple, because that spending pays and clears the stone and wood
    // counters.
    const TreasurySaveData snapshot = Snapshot();
    Spend("Apple", 1);
    EXPECT_EQ(VP(), 1);
    Undo(snapshot);
    EXPECT_EQ(VP(), 0);
    EXPECT_EQ(a.ResourceCounterFind("Stone")->Quantity, 1);
    EXPECT_EQ(a.ResourceCounterFind("Wood")->Quantity, 1);
    EXPECT_EQ(a.ResourceCounterFind("Apple")->Quantity, 0);
    EXPECT_EQ(a.AbilityActivatedCounter, 0);
}

}  // namespace
}  // namespace rh::testing_abilities
