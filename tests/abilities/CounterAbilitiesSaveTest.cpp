/*
 * Checks that a game saved in mid-round comes back with its counting abilities as they were.
 * MidRound raises a fixed run of harvests; one test saves, leaves and resumes that game, then
 * carries on with undos and a new harvest. The other swaps the totem's record through GiantRecord,
 * writes the changed save and reads the log of the resume. Both lean on the exact totals MidRound
 * leaves.
 */
#include <gtest/gtest.h>

#include "abilities/ColossusAbility.h"
#include "abilities/CounterAbilityFixture.h"
#include "abilities/GainVPWhenDifferentResourcesHarvestedAbility.h"
#include "abilities/GatheringBoxesAbilitySaveData.h"
#include "abilities/RiceCollectorAbility.h"
#include "abilities/SimpleCounterAbilitySaveData.h"
#include "game/GameSaveFile.h"
#include "persistence/GameSaveManager.h"

namespace rh::testing_abilities {
namespace {

class CounterSave : public CounterAbilityFixture {
protected:
    /// Paddy Vale mid-round: the totem at 4 wood (paid), an apple waiting on the terrace,
    /// the shrine paid three times.
    void MidRound() {
        StartSet(kHarvestVale);
        Working("Building_GiantTotem");
        Working("Building_PaddyTerrace");
        Working("Building_HarvestShrine");
        // Wood adds up to 2 + 1 + 1 = 4 for the totem, the single apple has no second one to pair
        // with, and the resource changes three times (apple to wood, wood to stone, stone to
        // wood), so the order matters as well as the sums.
        Harvested("Apple", 1);
        Harvested("Wood", 2);
        Harvested("Wood", 1);
        Harvested("Stone", 1);
        Harvested("Stone", 1);
        Harvested("Wood", 1);
        ASSERT_EQ(Colossus().Counter(), 4);
    }
    ColossusAbility& Colossus() { return AbilityOf<ColossusAbility>(Building("Building_GiantTotem")); }
    RiceCollectorAbility& Rice() { return AbilityOf<RiceCollectorAbility>(Building("Building_PaddyTerrace")); }
    GainVPWhenDifferentResourcesHarvestedAbility& Shrine() {
        return AbilityOf<GainVPWhenDifferentResourcesHarvestedAbility>(Building("Building_HarvestShrine"));
    }
    /// The totem's entry in a game record.
    std::unique_ptr<BuildingAbilitySaveData>* GiantRecord(GameplaySaveData& data) {
        // Returns the slot, not the record, so the caller can replace what `data` holds; the
        // pointer is good only as long as `data` is. The match is by record type and a count of 4,
        // so MidRound must have run first.
        for (BuildingSaveData& b : data.EmpireData.VillageData.Buildings)
            if (b.Abilities && b.Abilities->size() == 1)
                if (auto* c = dynamic_cast<SimpleCounterAbilitySaveData*>(b.Abilities->front().get()); c && c->Counter == 4)
                    return &b.Abilities->front();
        ADD_FAILURE() << "the totem's counter is in the save";
        return nullptr;
    }
};

TEST_F(CounterSave, AGameSavedMidRoundResumesWithItsCountersListsAndSnapshots) {
    MidRound();
    const std::int32_t vp = VP();
    const std::string before = SaveJson();
    game->GameSave();
    game->GameExit(false);
    ASSERT_TRUE(game->GameResume());
    EXPECT_EQ(SaveJson(), before) << "save, restore, save is the same";
    EXPECT_EQ(Colossus().Counter(), 4);
    EXPECT_EQ(Colossus().AdditionalCounter(), 1);
    ASSERT_EQ(Rice().HarvestedResources().size(), 1u);
    EXPECT_EQ(Rice().HarvestedResources().front(), R("Apple"));
    EXPECT_EQ(Shrine().SnapshotCount(), 6u);

    // The round goes on where it stopped, undo included.
    HarvestUndone("Wood", 1);
    // One wood undone takes the count from 4 to 3, while the additional counter keeps its 1. The
    // two stone undos then bring the shrine's snapshots from six, one per harvest, down to 3.
    EXPECT_EQ(Colossus().Counter(), 3);
    EXPECT_EQ(Colossus().AdditionalCounter(), 1);
    HarvestUndone("Stone", 1);
    HarvestUndone("Stone", 1);
    EXPECT_EQ(Shrine().SnapshotCount(), 3u);
    Harvested("Apple", 1);
    EXPECT_EQ(VP(), vp + 2) << "the waiting apple pairs, and the shrine's stone is followed by an apple";
}

TEST_F(CounterSave, AMissingOrForeignRecordIsLoggedAndTheAbilityStartsFromZero) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<BuildingAbilitySaveData>()> record;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"missing", [] { return std::unique_ptr<BuildingAbilitySaveData>(); }, "no record"},
        {"of another type", [] { return std::make_unique<GatheringBoxesAbilitySaveData>(); }, "another type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MidRound();
        GameplaySaveData data = game->GenerateSaveData();
        auto* giant = GiantRecord(data);
        ASSERT_NE(giant, nullptr);
        *giant = c.record();
        game->GameExit(false);
        // Generated while the game still runs but written after GameExit, so the changed record is
        // the one GameResume reads.
        ASSERT_TRUE(GameSaveFile::Save(GameSaveManager::Of(engine), data));
        Log::SetCapture(true);
        Log::ClearCaptured();
        const bool resumed = game->GameResume();
        const std::string log = Log::Captured();
        // Capture ends before the assertion below, which leaves the test on failure and would
        // otherwise keep it on.
        Log::SetCapture(false);
        ASSERT_TRUE(resumed);
        EXPECT_NE(log.find("ColossusAbility"), std::string::npos) << log;
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_EQ(Colossus().Counter(), 0);
        EXPECT_EQ(Colossus().AdditionalCounter(), 0);
        EXPECT_EQ(Rice().HarvestedResources().size(), 1u) << "the other abilities resume";
        const std::int32_t vp = VP();
        // MidRound ended with wood, so more wood is no change for the shrine and the one point is
        // the totem's.
        Harvested("Wood", 3);
        EXPECT_EQ(VP(), vp + 1) << "the totem counts from zero and pays";
    }
}

}  // namespace
}  // namespace rh::testing_abilities
