/*
 * Drives the festival popup as a player would: units are put in stock, the popup is opened, a
 * source and a destination are chosen, the quantity is changed and the trade is clicked. The tests
 * read the limits and button states from the content object and the result from the treasury.
 * Stock is shared by the rows of a table, so it is emptied between them, by Close or directly once
 * a trade has closed the popup itself.
 */
#include <gtest/gtest.h>

#include "abilities/CommandBuildingFujiAppleFestival.h"
#include "abilities/FujiAppleFestivalContent.h"
#include "abilities/TradingFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace rh::testing_abilities {
namespace {

class FestivalPopup : public TradingFixture {
protected:
    std::int32_t StartingSet() const override { return kQuayside; }
    /// Opens the festival's popup with these units held.
    FujiAppleFestivalContent& Open(BuildingController& b, const std::vector<std::pair<const char*, int>>& held) {
        // The stock is filled before the popup opens, so the source list it shows can already
        // offer these units.
        for (const auto& [r, n] : held) Gain(r, n);
        EXPECT_TRUE(OpenPopup(b));
        return ContentOf<FujiAppleFestivalContent>(b);
    }
    void Close() {
        if (PopupsManager* popups = PopupsManager::Instance(engine)) popups->CloseTopMostPopup(true);
        Settle();
        // Without this reset the next row would start with this row's units and its limit by stock
        // would be wrong.
        Treasury().ResetPeonsResourcesDiscountsBlueprints();
    }
};

// The quantity starts at 1 and rises no further than level + 1 and the source held.
TEST_F(FestivalPopup, TheQuantityIsLimitedByLevelAndStock) {
    struct Case {
        int level;
        int held;
        std::int32_t most;
    };
    // The limit is the smaller of level + 1 and the units held: min(1, 5) = 1, min(3, 2) = 2 and
    // min(3, 5) = 3, so each of the two bounds decides at least one row.
    for (const Case& c : std::vector<Case>{{0, 5, 1}, {2, 2, 2}, {2, 5, 3}}) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.held));
        BuildingController& b = Working("Building_HarvestFair", c.level);
        auto& content = Open(b, {{"Wood", c.held}});
        ASSERT_TRUE(content.TradeSection->ActiveSelf());
        EXPECT_EQ(content.ItemsSelectorSrc->Items().size(), 1u) << "only the resources held";
        EXPECT_FALSE(content.ButtonTrade->IsInteractable());
        Choose(content.ItemsSelectorSrc, 0);
        EXPECT_FALSE(content.ButtonTrade->IsInteractable()) << "a destination is still to choose";
        Choose(content.ItemsSelectorDst, EntryOf(content.ItemsSelectorDst, "Apple"));
        EXPECT_TRUE(content.ButtonTrade->IsInteractable());
        // Six steps are more than the highest limit of 3, so the surplus ones show that the
        // quantity stops there.
        for (int k = 0; k < 6; ++k) content.CounterIncrease();
        EXPECT_EQ(content.Quantity(), c.most);
        EXPECT_EQ(content.CounterText->Text(), std::to_string(c.most));
        EXPECT_FALSE(content.CounterIncreaseButton->IsInteractable());
        EXPECT_EQ(content.CounterDecreaseButton->IsInteractable(), c.most > 1);
        Close();
    }
}

// Changing the source starts the quantity at 1 again; changing the destination keeps it.
TEST_F(FestivalPopup, ASourceChangeResetsTheQuantity) {
    // Level 2 with 5 units held allows up to 3, so two increases from 1 reach the limit and a
    // reset to 1 is plain to see.
    BuildingController& b = Working("Building_HarvestFair", 2);
    auto& content = Open(b, {{"Wood", 5}, {"Gold", 5}});
    Choose(content.ItemsSelectorSrc, EntryOf(content.ItemsSelectorSrc, "Wood"));
    Choose(content.ItemsSelectorDst, EntryOf(content.ItemsSelectorDst, "Apple"));
    content.CounterIncrease();
    content.CounterIncrease();
    ASSERT_EQ(content.Quantity(), 3);
    Choose(content.ItemsSelectorDst, EntryOf(content.ItemsSelectorDst, "Stone"));
    EXPECT_EQ(content.Quantity(), 3);
    Choose(content.ItemsSelectorSrc, EntryOf(content.ItemsSelectorSrc, "Gold"));
    EXPECT_EQ(content.Quantity(), 1);
    content.CounterDecrease();
    EXPECT_EQ(content.Quantity(), 1) << "never below 1";
}

// With nothing held the popup offers no trade; a building not working offers none either.
TEST_F(FestivalPopup, OffersNoTradeWithNothingHeld) {
    BuildingController& b = Working("Building_HarvestFair");
    auto& content = Open(b, {});
    EXPECT_FALSE(content.TradeSection->ActiveSelf());
    EXPECT_FALSE(content.ButtonTrade->Object().ActiveSelf());
    EXPECT_FALSE(content.CounterText->Object().ActiveSelf());
    Close();
    // The building is marked used and wood is put in stock, so the missing trade section can no
    // longer come from an empty stock. `content` is the same object as in the first opening.
    b.UsageIncrease();
    Gain("Wood", 2);
    ASSERT_TRUE(OpenPopup(b));
    EXPECT_FALSE(content.IsWorking()) << "used in this round";
    EXPECT_FALSE(content.TradeSection->ActiveSelf());
}

// The trade is a command: it takes and gives the quantity (the same resource gives back what
// it took), marks the building used and closes the popup; undone, the stock and the offer
// come back.
TEST_F(FestivalPopup, TradesThroughAnUndoableCommand) {
    struct Case {
        const char* src;
        const char* dst;
    };
    // Level 1 allows a quantity of 2, reached with one increase. Wood for apples leaves 3 - 2 = 1
    // wood and 2 apples; stone for stone ends at 3 - 2 + 2 = 3.
    for (const Case& c : std::vector<Case>{{"Wood", "Apple"}, {"Stone", "Stone"}}) {
        SCOPED_TRACE(std::string(c.src) + " " + c.dst);
        BuildingController& b = Working("Building_HarvestFair", 1);
        auto& content = Open(b, {{c.src, 3}});
        // Taken after Open has added the 3 units and before the trade, so it is the state the undo
        // must bring back.
        const std::string before = TreasuryText();
        Choose(content.ItemsSelectorSrc, EntryOf(content.ItemsSelectorSrc, c.src));
        Choose(content.ItemsSelectorDst, EntryOf(content.ItemsSelectorDst, c.dst));
        content.CounterIncrease();
        content.ButtonTrade->Click();
        Settle();
        EXPECT_EQ(PopupsManager::ActivePopupIn(engine), nullptr) << "the popup closes";
        EXPECT_TRUE(b.IsUsedInTurn());
        // Here the stock alone cannot show that a trade took place; the building's use, checked
        // above, does.
        if (std::string(c.src) == c.dst) {
            EXPECT_EQ(Held(c.src), 3);
        } else {
            EXPECT_EQ(Held(c.src), 1);
            EXPECT_EQ(Held(c.dst), 2);
        }
        EXPECT_FALSE(content.IsWorking());
        EmpireOf(engine).CommandUndo();
        EXPECT_EQ(TreasuryText(), before);
        EXPECT_FALSE(b.IsUsedInTurn());
        EXPECT_TRUE(content.IsWorking()) << "the trade is offered again";
        // The undo has put the 3 source units back, so they are cleared before the next row gains
        // its own.
        Treasury().ResetPeonsResourcesDiscountsBlueprints();
    }
}

}  // namespace
}  // namespace rh::testing_abilities
