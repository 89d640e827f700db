/*
 * Checks the price of the next village set and the number of placeholders and pages that follow
 * from the total.
 */
#include <gtest/gtest.h>

#include "progression/ProgressWindow.h"
#include "progression/VillageUnlockPrices.h"

namespace rh {
namespace {

// With n open sets the price is 10 + 5 * (n - 1), capped at 20: two give 15, four would give 25
// and are held at 20. No open set costs the same as one.
TEST(VillageUnlockPrices, FirstThenDeltaPerOpenSetUpToMax) {
    const VillageUnlockPrices prices{10, 5, 20, 15};
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
        {0, 10}, {1, 10}, {2, 15}, {3, 20}, {4, 20}, {5, 20}, {1000, 20}};
    for (const auto& [open, price] : cases) EXPECT_EQ(prices.Price(open), price) << open << " open";
    // No overflow on a huge delta: the cap holds.
    EXPECT_EQ((VillageUnlockPrices{10, 2'000'000'000, 20, 3}.Price(5)), 20);
}

TEST(VillageUnlockPrices, PlaceholdersAndPagesFollowTheTotal) {
    const VillageUnlockPrices prices{10, 5, 20, 15};
    // 15 - 4 = 11, and 4 + 11 = 15 slots need two pages of 12.
    EXPECT_EQ(prices.Placeholders(4), 11);
    EXPECT_EQ(ProgressWindow::PagesNeeded(4, 11, 12), 2);
    EXPECT_EQ(prices.Placeholders(20), 0) << "a total below the library counts no placeholders";
    EXPECT_EQ(ProgressWindow::PagesNeeded(12, 0, 12), 1);
    EXPECT_EQ(ProgressWindow::PagesNeeded(13, 0, 12), 2);
    // Nothing to show needs no page, not one empty page.
    EXPECT_EQ(ProgressWindow::PagesNeeded(0, 0, 12), 0);
}

}  // namespace
}  // namespace rh
