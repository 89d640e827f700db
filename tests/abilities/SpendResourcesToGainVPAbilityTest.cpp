/*
 * Checks an ability that adds up spendings per resource and pays for each full recipe the counters
 * cover. Paid recipes are subtracted, so leftovers count towards the next one. Taking a treasury
 * snapshot while the building works stacks a copy of the counters, and a restore pops it, which
 * keeps points and counters in step.
 */
#include <gtest/gtest.h>

#include "abilities/SpendResourcesToGainVPAbility.h"
#include "abilities/SpendingFixture.h"

namespace rh::testing_abilities {
namespace {

using SpendResources = SpendingFixture;

// Gives -1 when the ability has no counter for the resource, so a missing counter cannot pass for
// one standing at 0.
std::int32_t Counted(const ResourceContainersAbility& a, const char* resource) {
    const ResourceContainer* c = a.ResourceCounterFind(resource);
    return c ? c->Quantity : -1;
}

// The smeltery (RewardVP 1) given a recipe of 2 stone + 1 wood, so that spendings of one
// resource beyond the recipe show: every recipe covered pays 1 + level and is used up, the rest
// stays counted.
TEST_F(SpendResources, EachRecipeCoveredPaysAndTheRestStaysCounted) {
    struct Case {
        const char* name;
        int level;
        std::vector<std::pair<const char*, std::int32_t>> spent;
        std::int32_t vp;
        std::int32_t stone, wood, activated;
    };
    // The recipes paid are the smaller of stone / 2 and wood / 1, rounded down: 4 stone and 2 wood
    // give 2. Activations count recipes and not spendings, so the one spending that completes both
    // adds 2.
    const std::vector<Case> cases = {
        {"3 stone then 1 wood: one recipe, a stone left", 0, {{"Stone", 3}, {"Wood", 1}}, 1, 1, 0, 1},
        {"then 1 stone and 1 wood more: a second", 0, {{"Stone", 3}, {"Wood", 1}, {"Stone", 1}, {"Wood", 1}}, 2, 0, 0, 2},
        {"one spending covering two recipes", 0, {{"Wood", 2}, {"Stone", 4}}, 2, 0, 0, 2},
        {"an uncounted resource counts nothing", 0, {{"Apple", 3}}, 0, 0, 0, 0},
        {"short of wood", 0, {{"Stone", 6}}, 0, 6, 0, 0},
        {"the level raises each payment", 1, {{"Stone", 2}, {"Wood", 1}}, 2, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartSet(kMasonsHill);
        auto& a = AbilityOf<SpendResourcesToGainVPAbility>(Working("Building_Smeltery", c.level));
        a.ResourcesToSpend = {{R("Stone"), 2}, {R("Wood"), 1}};
        for (const auto& [r, q] : c.spent) Spend(r, q);
        EXPECT_EQ(VP(), c.vp);
        EXPECT_EQ(Counted(a, "Stone"), c.stone);
        EXPECT_EQ(Counted(a, "Wood"), c.wood);
        EXPECT_EQ(a.AbilityActivatedCounter, c.activated);
    }
}

TEST_F(SpendResources, AJokerCoveringAShortfallCountsOnlyWithAJokerCounter) {
    auto& a = AbilityOf<SpendResourcesToGainVPAbility>(Working("Building_Smeltery"));
    // Gained and sunk directly, because Spend first stocks the full quantity and no shortfall
    // would arise. With 1 stone held, a price of 2 takes the stone and the joker.
    Treasury().Gain({R("Stone"), 1}, false);
    Treasury().Gain({R("Joker"), 1}, false);
    Treasury().Sink({R("Stone"), 2}, DiscountType::None, true);
    EXPECT_EQ(Counted(a, "Stone"), 1) << "the joker's unit is the joker's spending";
    EXPECT_EQ(Held("Joker"), 0);
}

TEST_F(SpendResources, UndoPutsTheCountersBackWithTheTreasury) {
    auto& a = AbilityOf<SpendResourcesToGainVPAbility>(Working("Building_Smeltery"));
    Spend("Stone", 3);
    const TreasurySaveData snapshot = Snapshot();
    EXPECT_EQ(a.SnapshotCount(), 1u);
    // Completes a recipe, so the undo has both a payment and used-up counters to take back.
    Spend("Wood", 1);
    ASSERT_EQ(VP(), 1);
    Undo(snapshot);
    EXPECT_EQ(VP(), 0) << "the treasury's restore takes the points back";
    EXPECT_EQ(Counted(a, "Stone"), 3);
    EXPECT_EQ(Counted(a, "Wood"), 0);
    EXPECT_EQ(a.AbilityActivatedCounter, 0);
    EXPECT_EQ(a.SnapshotCount(), 0u);
    Undo(snapshot);
    EXPECT_EQ(Counted(a, "Stone"), 3) << "a restore with no snapshot left changes nothing";
}

TEST_F(SpendResources, ARoundStartResetsTheCountersButKeepsTheStack) {
    auto& a = AbilityOf<SpendResourcesToGainVPAbility>(Working("Building_Smeltery"));
    Snapshot();
    Spend("Stone", 3);
    // The counters go back to 0, while the snapshot stacked before the round start stays on the
    // stack.
    NewRound();
    EXPECT_EQ(Counted(a, "Stone"), 0);
    EXPECT_EQ(a.SnapshotCount(), 1u);
}

TEST_F(SpendResources, ABuildingNotWorkingCountsAndStacksNothing) {
    auto& a = AbilityOf<SpendResourcesToGainVPAbility>(Building("Building_Smeltery"));
    // A working building would stack its counters here, so the snapshot count of 0 below shows
    // that this one ignores the call.
    Snapshot();
    Spend("Stone", 2);
    Spend("Wood", 1);
    EXPECT_EQ(VP(), 0);
    EXPECT_EQ(Counted(a, "Stone"), 0);
    EXPECT_EQ(a.SnapshotCount(), 0u);
}

}  // namespace
}  // namespace rh::testing_abilities
