/*
 * Runs two abilities that pair harvests of different resources, one paying victory points and the
 * other peons. Each keeps a list of harvested resources still waiting for a partner, and snapshots
 * that let an undo bring the earlier list back. The tests feed in harvests, undos and round
 * starts, compare the payments with what is left waiting, and check that the list and snapshots
 * survive a save record.
 */
#include <gtest/gtest.h>

#include "abilities/CounterAbilityFixture.h"
#include "abilities/GainPeonsWhenDifferentResourcesHarvestedAbility.h"
#include "abilities/GainVPWhenDifferentResourcesHarvestedAbility.h"

namespace rh::testing_abilities {
namespace {

class DifferentHarvests : public CounterAbilityFixture {
protected:
    void SetUp() override {
        CounterAbilityFixture::SetUp();
        StartSet(kHarvestVale);
    }
};

// Two harvests in a row of different resources pay and are used up; the quantity of a
// harvest does not matter. The shrine pays points, the inn workers (both 1 + level).
TEST_F(DifferentHarvests, TwoHarvestsInARowOfDifferentResourcesPayOnce) {
    struct Case {
        const char* name;
        std::vector<const char*> harvests;
        std::int32_t payments;
        std::size_t waiting;
    };
    // A new harvest pairs with the one just before it: in apple, apple, wood the wood uses up the
    // second apple, and apple, wood, stone, apple splits into apple-wood and stone-apple.
    const std::vector<Case> cases = {
        {"one harvest", {"Apple"}, 0, 1},
        {"the same twice", {"Apple", "Apple"}, 0, 2},
        {"apple, apple, wood: once, the first apple waits", {"Apple", "Apple", "Wood"}, 1, 1},
        {"apple, wood, stone, apple: twice", {"Apple", "Wood", "Stone", "Apple"}, 2, 0},
        {"three apples then wood: once, two apples wait", {"Apple", "Apple", "Apple", "Wood"}, 1, 2},
    };
    for (int level : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at level " + std::to_string(level));
            // A fresh set for each case starts points, peons and lists from zero, so the checks
            // can compare totals instead of differences. The abilities are looked up again after
            // it.
            StartSet(kHarvestVale);
            auto& vp = AbilityOf<GainVPWhenDifferentResourcesHarvestedAbility>(Working("Building_HarvestShrine", level));
            auto& peons = AbilityOf<GainPeonsWhenDifferentResourcesHarvestedAbility>(Working("Building_CrossroadsInn", level));
            for (const char* r : c.harvests) Harvested(r, 2);
            EXPECT_EQ(VP(), c.payments * (1 + level));
            EXPECT_EQ(Treasury().Peons(), c.payments * (1 + level));
            EXPECT_EQ(vp.HarvestedResources().size(), c.waiting);
            EXPECT_EQ(peons.HarvestedResources().size(), c.waiting);
        }
    }
}

TEST_F(DifferentHarvests, UndoneHarvestsPutTheListBackAndTheRoundStartClearsIt) {
    auto& a = AbilityOf<GainVPWhenDifferentResourcesHarvestedAbility>(Working("Building_HarvestShrine"));
    Harvested("Apple", 1);
    Harvested("Wood", 1);
    EXPECT_TRUE(a.HarvestedResources().empty());
    HarvestUndone("Wood", 1);
    ASSERT_EQ(a.HarvestedResources().size(), 1u) << "the apple waits again";
    // The waiting apple meets another apple, so nothing pays and the total stays at the 1 point
    // from the undone pair.
    Harvested("Apple", 1);
    EXPECT_EQ(VP(), 1) << "the treasury's own undo takes back the point; the ability only counts";
    EXPECT_EQ(a.HarvestedResources().size(), 2u);
    NewRound();
    EXPECT_TRUE(a.HarvestedResources().empty());
    EXPECT_EQ(a.SnapshotCount(), 0u);
}

TEST_F(DifferentHarvests, AListAndItsSnapshotsComeBackFromTheRecord) {
    auto& a = AbilityOf<GainVPWhenDifferentResourcesHarvestedAbility>(Working("Building_HarvestShrine"));
    Harvested("Apple", 1);
    Harvested("Apple", 1);
    Harvested("Stone", 1);
    // Taken with one apple waiting, since the stone paired with the second. The new round then
    // empties the live list and snapshots, so what is found after Restore comes from the record.
    const auto record = a.GenerateSaveData();
    NewRound();
    a.Restore(record.get());
    EXPECT_EQ(a.HarvestedResources().size(), 1u);
    EXPECT_EQ(a.HarvestedResources().front(), R("Apple"));
    EXPECT_EQ(a.SnapshotCount(), 3u);
    // Undoing the stone brings back the list from before it, which held two apples.
    HarvestUndone("Stone", 1);
    EXPECT_EQ(a.HarvestedResources().size(), 2u) << "the restored snapshots undo as before";
}

}  // namespace
}  // namespace rh::testing_abilities
