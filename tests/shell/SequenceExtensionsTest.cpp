/*
 * Checks the repeat and shuffle helpers, including counts and lists too small to do anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "shell/SequenceExtensions.h"

namespace rh {
namespace {

TEST(SequenceExtensions, TimesCallsTheActionThatManyTimes) {
    // A negative count acts as zero: -2 gives no calls.
    for (const auto& [number, expected] :
         {std::pair{3, 3}, std::pair{1, 1}, std::pair{0, 0}, std::pair{-2, 0}}) {
        int calls = 0;
        SequenceExtensions::Times(number, [&] { ++calls; });
        EXPECT_EQ(calls, expected) << number;
    }
    SequenceExtensions::Times(2, {});  // an empty action is skipped, not called
}

TEST(SequenceExtensions, ShuffleKeepsTheItemsAndReachesEveryOrder) {
    Random random;
    random.Seed(3);
    std::set<std::vector<int>> orders;
    // Three items have 3! = 6 orders, so each should turn up about 50 times in 300 rounds. The
    // list is rebuilt every round so that each order comes from a single shuffle, and the fixed
    // seed makes the outcome repeatable.
    for (int round = 0; round < 300; ++round) {
        std::vector<int> list = {1, 2, 3};
        SequenceExtensions::Shuffle(list, random);
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
    std::vector<int> one = {7}, none;
    SequenceExtensions::Shuffle(one, random);
    SequenceExtensions::Shuffle(none, random);
    EXPECT_EQ(one, std::vector<int>{7});
}

}  // namespace
}  // namespace rh
