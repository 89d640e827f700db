/*
 * Runs one building's pre-roll offer through a table of levels, dice and answers, pressing the
 * popup's button when an offer is made. Afterwards it compares the callbacks, the dice left and
 * the points gained.
 */
#include <gtest/gtest.h>

#include "abilities/DeconstructionAbility.h"
#include "abilities/TradingFixture.h"

namespace rh::testing_abilities {
namespace {

using Deconstruction = TradingFixture;

// Accepted, the last resource die leaves the roll for VPAward + level points; without a die
// it is not offered; declined, nothing changes.
TEST_F(Deconstruction, GivesUpTheLastResourceDieForPoints) {
    struct Case {
        int level;
        std::vector<int> dice;
        bool yes;
        bool offered;
        std::size_t diceLeft;
        std::int32_t points;
    };
    // The last row gives 1 + 2 = 3 points at level 2 and keeps two of its three dice.
    const std::vector<Case> cases = {
        {0, {Apple, Wood}, true, true, 1, 1},
        {0, {Apple, Wood}, false, true, 2, 0},
        {0, {}, true, false, 0, 0},
        {2, {Stone, Stone, Gold}, true, true, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        BuildingController& b = Working("Building_Salvage", c.level);
        // Points are compared as a difference, so those won in earlier rows do not count.
        const std::int32_t before = Treasury().VictoryPoints();
        Dice(c.dice, {3});
        Answers answers;
        ASSERT_EQ(b.PreRollAbilityTrigger(answers.Ok(), answers.Cancel()), c.offered);
        if (c.offered) {
            Popup* popup = ShownPopup();
            ASSERT_NE(popup, nullptr);
            c.yes ? popup->Yes() : popup->No();
            Settle();
        }
        // One callback comes in every row: without a die no popup is shown, yet cancel is still
        // called.
        EXPECT_EQ(answers.Total(), 1);
        EXPECT_EQ(answers.ok, c.offered && c.yes ? 1 : 0);
        EXPECT_EQ(ResourceDice().size(), c.diceLeft);
        EXPECT_EQ(Treasury().VictoryPoints() - before, c.points);
    }
}

}  // namespace
}  // namespace rh::testing_abilities
