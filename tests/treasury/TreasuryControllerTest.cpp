/*
 * Checks the treasury's bookkeeping on its own: paying costs with jokers and discounts, the
 * separate peon pools, and reset, save and restore. The fixture builds one treasury in an engine
 * and lets listeners log each spent and discounted container while its event is raised. Tests set
 * stock through Stock, make a payment with Sink, then compare what is left with the log, so both
 * the totals and the order of the partial payments are covered.
 */
#include "treasury/TreasuryController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/events/GameEvent.h"
#include "platform/events/GameEventListener.h"
#include "platform/scene/Engine.h"
#include "treasury/Resource.h"

namespace rh {
namespace {

/// A treasury holding wood, stone, a joker and a placeholder, with a listener on the spent
/// event that records LastSpent as it is raised.
class TreasuryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The joker counts as a real resource too; only the placeholder is not, and that flag is
        // what sets it apart in the cost tests.
        for (auto* r : {&wood, &stone, &joker}) r->IsRealResource = true;
        wood.name = "Wood";
        stone.name = "Stone";
        joker.name = "Gold";
        blank.name = "Empty";
        blank.IsRealResource = false;
        SceneObject& o = engine.CreateObject("Empire");
        treasury = &o.AddComponent<TreasuryController>();
        treasury->Resources = {{&wood, 0}, {&stone, 0}, {&joker, 0}, {&blank, 0}};
        treasury->JokerResource = &joker;
        treasury->OnResourceSpentEvent = &spent;
        treasury->OnResourceDiscountedEvent = &discounted;
        // Listeners register when enabled: set them up on a hidden object, then show it.
        SceneObject& listeners = engine.CreateObject("Listeners");
        listeners.SetActive(false);
        auto& listener = listeners.AddComponent<GameEventListener>();
        listener.Event = &spent;
        // The container is copied during the event, because LastSpent is overwritten by the next
        // partial payment of the same Sink.
        listener.Response.AddListener([this](const ActionArgs&) { spentLog.push_back(treasury->LastSpent); });
        auto& discountListener = listeners.AddComponent<GameEventListener>();
        discountListener.Event = &discounted;
        discountListener.Response.AddListener(
            [this](const ActionArgs&) { discountLog.push_back(treasury->LastDiscounted); });
        listeners.SetActive(true);
    }

    // Writes the quantity straight into the container, so preparing a stock is no gain or payment
    // and adds nothing to the logs.
    void Stock(const Resource& r, int quantity) { treasury->ResourceContainerGet(&r)->Quantity = quantity; }
    int Have(const Resource& r) const { return treasury->ResourceQuantity(&r); }

    Resource wood, stone, joker, blank;
    GameEvent spent, discounted;
    std::vector<ResourceContainer> spentLog, discountLog;
    // Declared after the resources, events and logs, and so destroyed before them: the scene
    // objects that point to them go first.
    Engine engine;
    TreasuryController* treasury = nullptr;
};

// A cost of 3 wood against 1 wood and 2 jokers can be met exactly, but only when jokers are
// allowed.
TEST_F(TreasuryFixture, JokerCoversShortfall) {
    Stock(wood, 1);
    Stock(joker, 2);
    const ResourceContainer cost{&wood, 3};
    EXPECT_TRUE(treasury->Test(cost, DiscountType::None, true));
    EXPECT_FALSE(treasury->Test(cost, DiscountType::None, false));

    // The resource's own stock is used up first and jokers fill the gap. Each part raises its own
    // event, wood 1 and then joker 2, so LastSpent ends on the joker.
    treasury->Sink(cost, DiscountType::None, true);
    EXPECT_EQ(Have(wood), 0);
    EXPECT_EQ(Have(joker), 0);
    ASSERT_EQ(spentLog.size(), 2u);
    EXPECT_EQ(spentLog[0].resource, &wood);
    EXPECT_EQ(spentLog[0].Quantity, 1);
    EXPECT_EQ(spentLog[1].resource, &joker);
    EXPECT_EQ(spentLog[1].Quantity, 2);
    EXPECT_EQ(treasury->LastSpent.resource, &joker);
}

TEST_F(TreasuryFixture, ConstructionDiscountCoversOneUnitPerAction) {
    Stock(stone, 5);
    treasury->AddConstructionDiscount({&stone, 3});
    // Three discount units were added, yet a single action may use only one: of the cost of 2, one
    // unit is discounted and one is paid, taking stone from 5 to 4.
    treasury->Sink({&stone, 2}, DiscountType::Construction, true);
    EXPECT_EQ(Have(stone), 4);  // one from the discount, one from stock
    // The figure is what one action may use, capped at 1, and not the size of the discount pool.
    EXPECT_EQ(treasury->AvailableDiscountForSingleAction(DiscountType::Construction, &stone), 1);
    ASSERT_EQ(discountLog.size(), 1u);
    EXPECT_EQ(discountLog[0].Quantity, 1);

    treasury->Sink({&stone, 2}, DiscountType::None, true);
    EXPECT_EQ(Have(stone), 2);  // None never touches discounts
    EXPECT_EQ(treasury->AvailableDiscountForSingleAction(DiscountType::Construction, &stone), 1);
    EXPECT_EQ(treasury->AvailableDiscountForSingleAction(DiscountType::None, &stone), 0);
}

TEST_F(TreasuryFixture, TestCountsTheSameDiscountForEachContainerAndSkipsPlaceholders) {
    treasury->AddConstructionDiscount({&stone, 1});
    Stock(stone, 0);
    const std::vector<ResourceContainer> cost{{&stone, 1}, {&stone, 1}, {&blank, 9}};
    // With no stone in stock, one discount unit satisfies both stone entries, because Test checks
    // each container separately and does not deduct what an earlier one used. The nine
    // placeholders ask for nothing.
    EXPECT_TRUE(treasury->Test(cost, DiscountType::Construction, false));
    EXPECT_FALSE(treasury->Test(cost, DiscountType::None, false));
    // Paying with a placeholder is no payment: no spent event is raised.
    treasury->Sink({&blank, 9}, DiscountType::None, true);
    EXPECT_TRUE(spentLog.empty());
}

TEST_F(TreasuryFixture, PeonPoolsByAction) {
    treasury->PeonGain(1, false, PeonAction::Harvest);
    treasury->PeonGain(5, false, PeonAction::Unspecified);
    // For harvesting, the limited pool and the general one add up: 1 + 5 = 6.
    EXPECT_TRUE(treasury->PeonTest(6, PeonAction::Harvest));
    EXPECT_FALSE(treasury->PeonTest(6, PeonAction::Unspecified));  // limited pools don't count
    // The limited peon goes first and the general pool supplies the remaining two, so 5 becomes 3.
    // This order keeps the peons that can do any work for as long as possible.
    treasury->PeonSink(3, PeonAction::Harvest);
    EXPECT_EQ(treasury->PeonsForGatheringOnly(), 0);
    EXPECT_EQ(treasury->Peons(), 3);
    treasury->PeonGain(2, false, PeonAction::Construct);
    // The construction pool can pay this alone, going from 2 to 1, so the general peons stay at 3.
    treasury->PeonSink(1, PeonAction::Construct);
    EXPECT_EQ(treasury->PeonsForConstructionOnly(), 1);
    EXPECT_EQ(treasury->Peons(), 3);
}

TEST_F(TreasuryFixture, RoundResetKeepsVictoryPointsAndSaveRestoreRoundTrips) {
    Stock(wood, 4);
    treasury->VPGain(7, false);
    treasury->PeonGain(2, false, PeonAction::VillageSheet);
    treasury->BlueprintUse();
    treasury->AddConstructionDiscount({&stone, 2});
    const TreasurySaveData saved = treasury->GenerateSaveData();
    // The save lists all four containers by resource name, including the empty ones and the
    // placeholder.
    ASSERT_EQ(saved.Resources.size(), 4u);
    EXPECT_EQ(saved.Resources[0], (std::pair<std::string, std::int32_t>{"Wood", 4}));

    // Clears everything that belongs to a round; victory points last the whole game and stay at 7.
    treasury->ResetPeonsResourcesDiscountsBlueprints();
    EXPECT_EQ(Have(wood), 0);
    EXPECT_EQ(treasury->PeonsForBuildingOnly(), 0);
    EXPECT_EQ(treasury->BlueprintsUsed(), 0);
    EXPECT_EQ(treasury->AvailableDiscountForSingleAction(DiscountType::Construction, &stone), 0);
    EXPECT_EQ(treasury->VictoryPoints(), 7);

    // Restoring after the reset proves that the values come from the save and not from what the
    // treasury still held.
    treasury->Restore(saved);
    EXPECT_EQ(treasury->GenerateSaveData().Resources, saved.Resources);
    EXPECT_EQ(treasury->VictoryPoints(), 7);
    EXPECT_EQ(treasury->PeonsForBuildingOnly(), 2);
    EXPECT_EQ(treasury->BlueprintsUsed(), 1);
    EXPECT_EQ(treasury->AvailableDiscountForSingleAction(DiscountType::Construction, &stone), 1);

    // The full reset is the one that also clears the victory points.
    treasury->ResetAll();
    EXPECT_EQ(treasury->VictoryPoints(), 0);
}

}  // namespace
}  // namespace rh
