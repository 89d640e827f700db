#include <gtest/gtest.h>

#include "abilities/TradingFixture.h"
#include "abilities/WelcomePartyContent.h"
#include "platform/ui/Button.h"

namespace rh::testing_abilities {
namespace {

class WelcomePartyPopup : public TradingFixture {
protected:
    std::int32_t StartingSet() const override { return kQuayside; }
};

// The round's resource dice are offered; the die chosen gives level + 1 of what it shows, the
// building is used for the round; undone, the units go and the choice is offered again.
TEST_F(WelcomePartyPopup, GainsWhatTheChosenDieShows) {
    BuildingController& b = Working("Building_WelcomeHall", 1);
    auto& content = ContentOf<WelcomePartyContent>(b);
    Dice({Apple, Stone, Wood}, {3});
    ASSERT_TRUE(OpenPopup(b));
    const auto items = content.ItemsSelector->Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FALSE(content.ButtonUse->IsInteractable());
    Choose(content.ItemsSelector, 1);
    EXPECT_TRUE(content.ButtonUse->IsInteractable());
    content.ButtonUse->Click();
    Settle();
    EXPECT_EQ(Held("Stone"), 2);
    EXPECT_EQ(Held("Apple") + Held("Wood"), 0);
    EXPECT_TRUE(b.IsUsedInTurn());
    EXPECT_FALSE(content.IsWorking());
    EmpireOf(engine).CommandUndo();
    EXPECT_EQ(Held("Stone"), 0);
    EXPECT_TRUE(content.IsWorking());
    ASSERT_TRUE(OpenPopup(b));
    EXPECT_TRUE(content.ButtonUse->Object().ActiveSelf());
    EXPECT_EQ(content.ItemsSelector->Items().size(), 3u);
}

}  // namespace
}  // namespace rh::testing_abilities
