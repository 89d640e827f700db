/*
 * Checks an ability that keeps units of one resource waiting until two of them make a pair, and
 * pays points per pair. While the building works, a harvest of any resource stacks a snapshot of
 * the waiting list before the list changes. An undo pops the newest snapshot, so undos have to
 * come in the reverse order of the harvests. A round start empties both the list and the stack.
 */
#include <gtest/gtest.h>

#include "abilities/CounterAbilityFixture.h"
#include "abilities/RiceCollectorAbility.h"
#include "treasury/Resource.h"

namespace rh::testing_abilities {
namespace {

class RiceCollector : public CounterAbilityFixture {
protected:
    void SetUp() override {
        CounterAbilityFixture::SetUp();
        StartSet(kHarvestVale);
    }
    std::vector<std::string> Waiting(const RiceCollectorAbility& a) {
        std::vector<std::string> names;
        for (const Resource* r : a.HarvestedResources()) names.push_back(r->Name());
        return names;
    }
};

// The terrace pairs apples (AwardVP 1) across the harvests of a round.
TEST_F(RiceCollector, PairsUnitsOfItsResourceAcrossHarvests) {
    struct Harvest {
        const char* resource;
        std::int32_t quantity;
    };
    struct Case {
        const char* name;
        int level;
        std::vector<Harvest> harvests;
        std::int32_t vp;
        std::size_t waiting;
    };
    // A pair pays 1 + level: 4 apples at level 2 are two pairs of 3 points, so 6. An odd unit
    // stays in the list, which is why 3 apples and then 1 give two pairs and leave nothing
    // waiting.
    const std::vector<Case> cases = {
        {"one unit waits", 0, {{"Apple", 1}}, 0, 1},
        {"two singles pair", 0, {{"Apple", 1}, {"Apple", 1}}, 1, 0},
        {"four units, two pairs", 0, {{"Apple", 4}}, 2, 0},
        {"three units pay one, one waits for the next", 0, {{"Apple", 3}, {"Apple", 1}}, 2, 0},
        {"another resource between does not break the pair", 0, {{"Apple", 1}, {"Wood", 2}, {"Apple", 1}}, 1, 0},
        {"other resources count nothing", 0, {{"Wood", 2}, {"Stone", 3}}, 0, 0},
        {"the level raises each pair", 2, {{"Apple", 4}}, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Points are compared as absolute totals, so each case needs a new start of the set, and
        // the ability is looked up after it.
        StartSet(kHarvestVale);
        auto& a = AbilityOf<RiceCollectorAbility>(Working("Building_PaddyTerrace", c.level));
        for (const Harvest& h : c.harvests) Harvested(h.resource, h.quantity);
        EXPECT_EQ(VP(), c.vp);
        EXPECT_EQ(a.HarvestedResources().size(), c.waiting);
        EXPECT_EQ(a.SnapshotCount(), c.harvests.size()) << "one snapshot per harvest seen";
    }
}

TEST_F(RiceCollector, EachUndoPutsBackTheListOfItsOwnHarvest) {
    auto& a = AbilityOf<RiceCollectorAbility>(Working("Building_PaddyTerrace"));
    Harvested("Apple", 1);
    Harvested("Wood", 1);
    EXPECT_EQ(Waiting(a), (std::vector<std::string>{"Apple"}));
    HarvestUndone("Wood", 1);
    EXPECT_EQ(Waiting(a), (std::vector<std::string>{"Apple"})) << "the wood's undo pops its own snapshot";
    EXPECT_EQ(a.SnapshotCount(), 1u);
    // The waiting apple and these 4 make 5: two pairs are used up and one apple waits, so the list
    // reads the same as before.
    Harvested("Apple", 4);
    EXPECT_EQ(Waiting(a), (std::vector<std::string>{"Apple"}));
    HarvestUndone("Apple", 4);
    EXPECT_EQ(Waiting(a), (std::vector<std::string>{"Apple"})) << "exactly as before the harvest";
    HarvestUndone("Apple", 1);
    EXPECT_TRUE(a.HarvestedResources().empty());
    HarvestUndone("Apple", 1);
    EXPECT_TRUE(a.HarvestedResources().empty()) << "an undo with no snapshot left changes nothing";
    EXPECT_EQ(a.SnapshotCount(), 0u);
}

TEST_F(RiceCollector, ARoundStartClearsAndABuildingNotWorkingCountsNothing) {
    BuildingController& b = Building("Building_PaddyTerrace");
    auto& a = AbilityOf<RiceCollectorAbility>(b);
    // Two apples would make a pair, so the 0 points come from the building's state and not from a
    // lack of units.
    Harvested("Apple", 2);
    EXPECT_EQ(VP(), 0) << "not built";
    EXPECT_EQ(a.SnapshotCount(), 0u);
    Working("Building_PaddyTerrace");
    Harvested("Apple", 1);
    NewRound();
    EXPECT_TRUE(a.HarvestedResources().empty());
    EXPECT_EQ(a.SnapshotCount(), 0u);
    Harvested("Apple", 1);
    EXPECT_EQ(VP(), 0) << "the unit of the last round does not pair";
}

}  // namespace
}  // namespace rh::testing_abilities
