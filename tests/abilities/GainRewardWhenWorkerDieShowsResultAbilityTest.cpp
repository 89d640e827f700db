/*
 * Rolls worker dice, lets the attached ability react and compares the peons left in the pool. The
 * roll itself fills the pool with the sum of the dice, and the reaction then adds a reward, takes
 * a loss or leaves it alone.
 */
#include <gtest/gtest.h>

#include "abilities/GainRewardWhenWorkerDieShowsResultAbility.h"
#include "abilities/RewardFixture.h"

namespace rh::testing_abilities {
namespace {

using WorkerDieReward = RewardFixture;

// Listed results 1 and 2; the peons held before the reaction are the worker die's own.
TEST_F(WorkerDieReward, RewardsListedResultsAndTakesTheLossOtherwise) {
    struct Case {
        const char* what;
        int level;
        std::vector<int> workers;
        std::int32_t lose;
        bool acts;
        std::int32_t peonsAfter;
    };
    // Dice 3 and 1 give 4 peons; a reward for the listed 1 would make it 5. The last row adds 1 +
    // 2 to its 2 peons, and its loss of 1 is not taken because the result is listed.
    const std::vector<Case> cases = {
        {"listed 1: level + 1", 0, {1}, 0, true, 1 + 1},
        {"only the first worker die counts", 0, {3, 1}, 0, true, 3 + 1},
        {"unlisted, no loss: nothing, still acts", 0, {4}, 0, true, 4},
        {"unlisted with a loss of 2", 0, {3}, 2, true, 1},
        {"a loss larger than the pool empties it", 0, {3}, 5, true, 0},
        {"no worker die: does not act", 0, {}, 2, false, 0},
        {"listed 2 at level 2", 2, {2}, 1, true, 2 + 3},
    };
    auto& a = Attach<GainRewardWhenWorkerDieShowsResultAbility>(Building("Building_Tradepost"));
    a.RolledDiceNumbers = {1, 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Working("Building_Tradepost", c.level);
        a.LoseAmountIfDifferentRoll = c.lose;
        Rolled({Apple}, c.workers);
        EXPECT_EQ(React(a), c.acts);
        EXPECT_EQ(Peons(), c.peonsAfter);
    }
    // Limited peons go to their pool.
    Working("Building_Tradepost", 2);
    // The reward of 1 + 2 = 3 goes to the gathering pool, so the general pool keeps just the
    // rolled 1.
    a.PeonActionLimitedTo = PeonAction::Harvest;
    Rolled({}, {1});
    EXPECT_TRUE(React(a));
    EXPECT_EQ(Peons(), 1);
    EXPECT_EQ(Treasury().PeonsForGatheringOnly(), 3);

    auto& idle = Attach<GainRewardWhenWorkerDieShowsResultAbility>(Unbuilt());
    idle.RolledDiceNumbers = {1};
    // The general pool still holds 1 peon from the roll before, so this roll makes it 2 and the
    // unbuilt building adds none.
    Rolled({}, {1});
    EXPECT_FALSE(React(idle));
    EXPECT_EQ(Peons(), 2) << "the second roll's peon only";
}

}  // namespace
}  // namespace rh::testing_abilities
