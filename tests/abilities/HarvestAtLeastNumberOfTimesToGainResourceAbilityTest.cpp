/*
 * Feeds numbered harvests to an ability and checks that the one whose number equals the threshold
 * gives the bonus wood, that an undo lowers the count and that a new round sets it to zero.
 */
#include <gtest/gtest.h>

#include "abilities/CounterAbilityFixture.h"
#include "abilities/HarvestAtLeastNumberOfTimesToGainResourceAbility.h"

namespace rh::testing_abilities {
namespace {

class AtLeast : public CounterAbilityFixture {
protected:
    void SetUp() override {
        CounterAbilityFixture::SetUp();
        StartSet(kHarvestVale);
    }
};

// The forager's lodge: the harvest numbered atLeast (3 in content) gives BonusContainer (1
// wood) level + 1 times; no other harvest does.
TEST_F(AtLeast, TheHarvestNumberedAtLeastGivesTheBonusLevelPlusOneTimes) {
    struct Case {
        int level;
        std::int32_t atLeast;
        int harvests;
        std::int32_t wood;
    };
    // At level 2 with atLeast 3, the third of four harvests gives 2 + 1 = 3 wood and the fourth
    // gives none; at level 0, six harvests still give just 1.
    for (const Case& c : std::vector<Case>{{0, 3, 2, 0}, {0, 3, 3, 1}, {0, 3, 6, 1}, {2, 3, 4, 3}, {0, 1, 1, 1}, {1, 1, 3, 2}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", atLeast " + std::to_string(c.atLeast) + ", " +
                     std::to_string(c.harvests) + " harvests");
        StartSet(kHarvestVale);
        auto& a = AbilityOf<HarvestAtLeastNumberOfTimesToGainResourceAbility>(Working("Building_ForagersLodge", c.level));
        a.atLeast = c.atLeast;
        for (int k = 0; k < c.harvests; ++k) Harvested("Apple", 1);
        EXPECT_EQ(Held("Wood"), c.wood);
        EXPECT_EQ(Held("Apple"), 0) << "the harvests themselves are the box's business";
    }
}

TEST_F(AtLeast, UndoingThePayingHarvestReArmsIt) {
    auto& a = AbilityOf<HarvestAtLeastNumberOfTimesToGainResourceAbility>(Working("Building_ForagersLodge"));
    a.atLeast = 1;
    Harvested("Apple", 1);
    EXPECT_EQ(Held("Wood"), 1);
    // This steps the counter from 1 back to 0 but leaves the wood held, so the next harvest is
    // number 1 again and brings the total to 2.
    HarvestUndone("Apple", 1);
    EXPECT_EQ(a.Counter(), 0);
    Harvested("Apple", 1);
    EXPECT_EQ(Held("Wood"), 2) << "paid again (in play the treasury's undo took the first)";
    NewRound();
    EXPECT_EQ(a.Counter(), 0);
}

}  // namespace
}  // namespace rh::testing_abilities
