#include <gtest/gtest.h>

#include "shell/SequenceExtensions.h"

namespace rh {
namespace {

TEST(SequenceExtensions, TimesCallsTheActionThatManyTimes) {
    for (const auto& [number, expected] :
         {std::pair{3, 3}, std::pair{1, 1}, std::pair{0, 0}, std::pair{-2, 0}}) {
        int calls = 0;
        SequenceExtensions::Times(number, [&] { ++calls; });
        EXPECT_EQ(calls, expected) << number;
    }
    SequenceExtensions::Times(2, {});  // an empty action is skipped, not called
}

}  // namespace
}  // namespace rh
