/*
 * Opens the woodshed's popup, raises the quantity and trades, then checks that the wood given
 * became twice as much stone, that the building is marked used and that the popup has closed.
 */
#include <gtest/gtest.h>

#include "abilities/GuardedWoodshedContent.h"
#include "abilities/TradingFixture.h"
#include "platform/ui/Button.h"

namespace rh::testing_abilities {
namespace {

class WoodshedPopup : public TradingFixture {
protected:
    std::int32_t StartingSet() const override { return kQuayside; }
};

// Each unit of the source given brings TradeMultiplier units of the destination; the quantity
// rises to level + 1 and the stock held; nothing held, no trade is shown.
TEST_F(WoodshedPopup, TradesUpToLevelPlusOneUnitsForTheirMultiple) {
    struct Case {
        int level;
        int held;
        int raises;
        std::int32_t given;
    };
    // The quantity starts at 1 and stops at min(level + 1, held): level 1 with 5 wood stops at 2
    // despite four raises, and level 2 with 2 wood stops at 2 because of the stock.
    for (const Case& c : std::vector<Case>{{1, 5, 1, 2}, {1, 5, 4, 2}, {2, 2, 4, 2}, {2, 5, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.held));
        BuildingController& b = Working("Building_Woodshed", c.level);
        auto& content = ContentOf<GuardedWoodshedContent>(b);
        ASSERT_EQ(content.TradeMultiplier, 2);
        Gain("Wood", c.held);
        ASSERT_TRUE(OpenPopup(b));
        ASSERT_TRUE(content.ButtonTrade->IsActiveAndEnabled() && content.ButtonTrade->IsInteractable());
        for (int k = 0; k < c.raises; ++k) content.CounterIncrease();
        EXPECT_EQ(content.Quantity(), c.given);
        content.Trade();
        Settle();
        EXPECT_EQ(Held("Wood"), c.held - c.given);
        EXPECT_EQ(Held("Stone"), 2 * c.given);
        EXPECT_TRUE(b.IsUsedInTurn());
        EXPECT_EQ(PopupsManager::ActivePopupIn(engine), nullptr);
        // Empties the stock and clears the building's use, so each case starts from zero and the
        // last one leaves no wood for the check after the loop.
        Treasury().ResetPeonsResourcesDiscountsBlueprints();
        b.UsageReset();
    }
    BuildingController& b = Working("Building_Woodshed", 2);
    ASSERT_TRUE(OpenPopup(b));
    auto& content = ContentOf<GuardedWoodshedContent>(b);
    EXPECT_FALSE(content.TradeSection->ActiveSelf()) << "no wood held";
    // Called directly although the section is hidden: with no wood, the trade must issue no
    // command.
    content.Trade();
    EXPECT_TRUE(Empire()->Commands().Commands().empty());
}

}  // namespace
}  // namespace rh::testing_abilities
