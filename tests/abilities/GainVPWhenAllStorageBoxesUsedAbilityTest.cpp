/*
 * Drives an ability that pays a flat number of victory points when the storage of its own building
 * becomes completely used. The first test wires it to the shared event asset, pays real inner
 * boxes by tapping, and follows the points through completion, refreshes, an undo and a second
 * completion. The second calls the event handler by hand to see which senders count. Both also
 * read the engine's act log, so the payment and the act are checked apart.
 */
#include <gtest/gtest.h>

#include "abilities/AbilityActLog.h"
#include "abilities/GainVPWhenAllStorageBoxesUsedAbility.h"
#include "platform/content/ContentLoader.h"
#include "platform/events/GameEvent.h"
#include "village/VillageFixture.h"

namespace rh::testing_abilities {
namespace {

// The first set, whose barn and fortress keep storages.
class AllStorageBoxesUsed : public testing_village::VillageFixture {
protected:
    GainVPWhenAllStorageBoxesUsedAbility& Wired(BuildingController& b, std::int32_t vp) {
        auto& a = b.Object().AddComponent<GainVPWhenAllStorageBoxesUsedAbility>();
        a.VictoryPoints = vp;
        a.Event = dynamic_cast<GameEvent*>(content.Assets().Find("OnAllStorageBoxesUsedEvent"));
        EXPECT_NE(a.Event, nullptr);
        a.SetEnabled(false);
        a.SetEnabled(true);  // listens to the event set above
        return a;
    }
    /// Pays every storage box of the building, tier by tier, as the player's taps do.
    void FillStorage(BuildingController& b) {
        // Finishes each tier before starting the next; a box with a tier of 8 or more would stay
        // unpaid, which the count of used boxes in the test would show.
        for (int tier = 0; tier < 8; ++tier)
            for (StorageBoxUI* box : b.Storage()->Boxes())
                if (box->Tier == tier)
                    for (InnerBox* inner : box->InnerBoxes()) {
                        Plenty();
                        // Skipping paid inner boxes lets a second call after an undo pay just what
                        // was freed.
                        if (!inner->IsUsed()) {
                            EXPECT_TRUE(inner->TapAction()) << tier;
                        }
                    }
    }
    // The log is keyed by class name, not by building; a class that has not acted has no entry and
    // reads as 0.
    std::int64_t Acts() {
        const auto& counts = AbilityActLog::Of(engine).Counts();
        const auto at = counts.find("GainVPWhenAllStorageBoxesUsedAbility");
        return at == counts.end() ? 0 : at->second;
    }
};

// Wired to the shared event: only the building's own storage pays, once per completion,
// and an undo of the last payment takes the points back with it.
TEST_F(AllStorageBoxesUsed, PaysOnceWhenItsOwnStorageIsFull) {
    BuildingController& barn = Working("Building_Barn");
    BuildingController& fortress = Working("Building_Fortress");
    Wired(barn, 7);
    ASSERT_NE(barn.Storage(), nullptr);
    ASSERT_NE(fortress.Storage(), nullptr);

    FillStorage(fortress);
    EXPECT_EQ(Acts(), 0) << "another building's storage";

    // Taken after the fortress is filled, so the points of its boxes stay out of the differences
    // below.
    const std::int32_t before = Treasury().VictoryPoints();
    std::int32_t boxesVp = 0;
    for (StorageBoxUI* box : barn.Storage()->Boxes()) boxesVp += box->VictoryPoints;
    FillStorage(barn);
    ASSERT_EQ(barn.StorageBoxesUsed(), static_cast<std::int32_t>(barn.Storage()->Boxes().size()));
    EXPECT_EQ(Acts(), 1);
    EXPECT_EQ(Treasury().VictoryPoints() - before, boxesVp + 7);
    Empire()->RefreshNow();
    barn.StatusRefresh();
    EXPECT_EQ(Acts(), 1) << "later refreshes pay nothing more";
    EXPECT_EQ(Treasury().VictoryPoints() - before, boxesVp + 7);

    EmpireOf(engine).CommandUndo();
    // Boxes that are free again give up their own points too, so the expected balance is boxesVp +
    // 7 - freed - 7.
    std::int32_t freed = 0;
    for (StorageBoxUI* box : barn.Storage()->Boxes())
        if (!box->IsUsed()) freed += box->VictoryPoints;
    EXPECT_GT(freed, 0) << "the last payment's box is free again";
    EXPECT_EQ(Treasury().VictoryPoints() - before, boxesVp - freed)
        << "the undo takes the ability's points back too";
    FillStorage(barn);
    EXPECT_EQ(Acts(), 2) << "completed again";
}

TEST_F(AllStorageBoxesUsed, DoesNotActForAnotherSenderOrWhileNotWorking) {
    BuildingController& barn = Building("Building_Barn");
    auto& a = barn.Object().AddComponent<GainVPWhenAllStorageBoxesUsedAbility>();
    a.VictoryPoints = 7;
    a.OnEventRaised(&barn.Storage()->Object());
    EXPECT_EQ(Acts(), 0) << "not built";
    // Level 2 makes the check below tell a flat 7 from 7 + level, which would be 9.
    Working("Building_Barn", 2);
    const std::int32_t vp = Treasury().VictoryPoints();
    a.OnEventRaised(&barn.Object());
    a.OnEventRaised(nullptr);
    EXPECT_EQ(Acts(), 0) << "not a storage";
    a.OnEventRaised(&barn.Storage()->Object());
    EXPECT_EQ(Acts(), 1);
    EXPECT_EQ(Treasury().VictoryPoints() - vp, 7) << "flat, whatever the level";
}

}  // namespace
}  // namespace rh::testing_abilities
