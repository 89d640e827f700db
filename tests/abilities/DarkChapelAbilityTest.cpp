#include <algorithm>

#include <gtest/gtest.h>

#include "abilities/DarkChapelAbility.h"
#include "abilities/TradingFixture.h"

namespace rh::testing_abilities {
namespace {

using DarkChapel = TradingFixture;

// Accepted, the last resource die leaves this round's roll and the workers come: 1 + level.
TEST_F(DarkChapel, GivesUpTheLastResourceDieForWorkers) {
    for (int level : {0, 2}) {
        SCOPED_TRACE(level);
        BuildingController& b = Working("Building_DarkChapel", level);
        Dice({Apple, Stone, Wood, Gold}, {3});
        const auto last = ResourceDice().back();
        Answers answers;
        ASSERT_TRUE(b.PreRollAbilityTrigger(answers.Ok(), answers.Cancel()));
        Popup* popup = ShownPopup();
        ASSERT_NE(popup, nullptr);
        popup->Yes();
        Settle();
        EXPECT_EQ(answers.ok, 1);
        EXPECT_EQ(answers.cancel, 0);
        ASSERT_EQ(ResourceDice().size(), 3u);
        EXPECT_EQ(std::find(ResourceDice().begin(), ResourceDice().end(), last), ResourceDice().end());
        EXPECT_EQ(Treasury().Peons(), 1 + level);
        EXPECT_FALSE(b.IsUsedInTurn()) << "offered again in every round";
    }
}

// Not offered by a building that does not work or in a round without a resource die (the
// second of two such buildings after the first took the last one); declined, nothing changes.
TEST_F(DarkChapel, IsOfferedOnlyWithADieToGiveAndChangesNothingWhenDeclined) {
    BuildingController& unbuilt = Building("Building_DarkChapel");
    Dice({Apple}, {3});
    Answers idle;
    EXPECT_FALSE(unbuilt.PreRollAbilityTrigger(idle.Ok(), idle.Cancel()));
    EXPECT_EQ(idle.cancel, 1);

    BuildingController& b = Working("Building_DarkChapel");
    Dice({}, {3});
    Answers none;
    EXPECT_FALSE(b.PreRollAbilityTrigger(none.Ok(), none.Cancel()));
    EXPECT_EQ(none.cancel, 1);
    EXPECT_EQ(none.ok, 0);

    Dice({Apple, Wood}, {3});
    Answers declined;
    ASSERT_TRUE(b.PreRollAbilityTrigger(declined.Ok(), declined.Cancel()));
    Popup* popup = ShownPopup();
    ASSERT_NE(popup, nullptr);
    popup->No();
    Settle();
    EXPECT_EQ(declined.cancel, 1);
    EXPECT_EQ(declined.ok, 0);
    EXPECT_EQ(ResourceDice().size(), 2u);
    EXPECT_EQ(Treasury().Peons(), 0);
}

// In play: the round in which the chapel is accepted rolls one resource die fewer; the next
// round, declined, rolls them all again.
TEST_F(DarkChapel, TheDieIsMissingFromThatRoundsRollOnly) {
    const std::size_t all = Empire()->DiceResourceList().size();
    ASSERT_GT(all, 1u);
    BuildingController& b = Working("Building_DarkChapel");
    int asked = 0;
    const std::string name = b.Object().Name();
    auto answer = [&](bool yes) {
        return [&, yes](BuildingInGamePopup& popup) {
            if (!popup.Content() || popup.Content()->Building() != &b) return;
            ++asked;
            yes ? popup.Yes() : popup.No();
        };
    };
    ASSERT_TRUE(PlayNextRound(answer(true)));
    EXPECT_GE(asked, 1);
    EXPECT_EQ(Empire()->DiceResourceList().size(), all - 1);
    asked = 0;
    ASSERT_TRUE(PlayNextRound(answer(false)));
    EXPECT_GE(asked, 1);
    EXPECT_EQ(Empire()->DiceResourceList().size(), all);
}

}  // namespace
}  // namespace rh::testing_abilities
