#include <gtest/gtest.h>

#include "abilities/AdditionalTokensAbility.h"
#include "abilities/TradingFixture.h"

namespace rh::testing_abilities {
namespace {

using AdditionalTokens = TradingFixture;

// A working building adds min(level + 1, tokens on the table - the default number) tokens to
// choose, asking nothing; one that does not work adds none.
TEST_F(AdditionalTokens, AddsUpToTheTokensLeftOnTheTable) {
    struct Case {
        int level;
        std::int32_t onTable;
        std::int32_t byDefault;
        std::int32_t added;
    };
    BuildingController& unbuilt = Building("Building_Oracle");
    const std::int32_t start = Empire()->TokensToSelect();
    EXPECT_FALSE(unbuilt.PreTokenSelectAbilityTrigger());
    EXPECT_EQ(Empire()->TokensToSelect(), start);
    const std::vector<Case> cases = {{0, 5, 2, 1}, {0, 3, 3, 0}, {2, 5, 2, 3}, {2, 3, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        BuildingController& b = Working("Building_Oracle", c.level);
        game->TokensOnTableNumber = c.onTable;
        game->TokensToSelectDefaultNumber = c.byDefault;
        const std::int32_t before = Empire()->TokensToSelect();
        EXPECT_TRUE(b.PreTokenSelectAbilityTrigger());
        EXPECT_EQ(Empire()->TokensToSelect() - before, c.added);
        EXPECT_EQ(PopupsManager::ActivePopupIn(engine), nullptr);
    }
}

}  // namespace
}  // namespace rh::testing_abilities
