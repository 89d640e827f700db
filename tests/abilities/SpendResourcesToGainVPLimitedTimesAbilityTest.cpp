#include <gtest/gtest.h>

#include "abilities/SpendResourcesToGainVPLimitedTimesAbility.h"
#include "abilities/SpendingFixture.h"

namespace rh::testing_abilities {
namespace {

using SpendLimited = SpendingFixture;

// The merchant guild: recipe 1 apple + 1 gold, a flat 2 points per activation, at most 1 +
// level activations a round; spending beyond stays counted and pays nothing.
TEST_F(SpendLimited, PaysTheFlatRewardUpToTheRoundsLimit) {
    struct Case {
        int level;
        std::int32_t recipes;  // spent in one go
        int spendings;         // how many times
        std::int32_t vp, activated;
    };
    for (const Case& c : std::vector<Case>{{0, 3, 1, 2, 1}, {0, 1, 3, 2, 1}, {1, 3, 1, 4, 2}, {2, 1, 2, 4, 2}, {2, 5, 1, 6, 3}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.spendings) + " x " +
                     std::to_string(c.recipes) + " recipes");
        StartSet(kMasonsHill);
        auto& a = AbilityOf<SpendResourcesToGainVPLimitedTimesAbility>(Working("Building_MerchantGuild", c.level));
        EXPECT_EQ(a.AllowedActivationLimit(), 1 + c.level);
        for (int k = 0; k < c.spendings; ++k) {
            Spend("Apple", c.recipes);
            Spend("Gold", c.recipes);
        }
        EXPECT_EQ(VP(), c.vp);
        EXPECT_EQ(a.AbilityActivatedCounter, c.activated);
    }
}

TEST_F(SpendLimited, ANewRoundAllowsItAgain) {
    auto& a = AbilityOf<SpendResourcesToGainVPLimitedTimesAbility>(Working("Building_MerchantGuild"));
    Spend("Apple", 2);
    Spend("Gold", 2);
    EXPECT_EQ(VP(), 2);
    NewRound();
    EXPECT_EQ(a.AbilityActivatedCounter, 0);
    Spend("Apple", 1);
    Spend("Gold", 1);
    EXPECT_EQ(VP(), 4);
}

}  // namespace
}  // namespace rh::testing_abilities
