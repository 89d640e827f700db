#include "platform/scene/ActionList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rh {
namespace {

// A call reaches the list as it was when it began, whatever its actions do to the list; the
// next call sees their changes. A copy of a list is a list of its own.
TEST(ActionList, ACallReachesTheListAsItWasWhenItBegan) {
    std::vector<std::string> calls;
    ActionList list;
    int second = 0;
    list.AddListener([&](const ActionArgs&) {
        calls.push_back("first");
        list.RemoveListener(second);
        list.AddListener([&](const ActionArgs&) { calls.push_back("added"); });
    });
    second = list.AddListener([&](const ActionArgs&) { calls.push_back("second"); });
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));

    // Cleared by its own action: the call still goes on to the end, the next reaches nobody.
    ActionList clearing;
    calls.clear();
    clearing.AddListener([&](const ActionArgs&) { calls.push_back("clears"); clearing.Clear(); });
    clearing.AddListener([&](const ActionArgs&) { calls.push_back("after"); });
    clearing.Invoke();
    clearing.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"clears", "after"}));
    EXPECT_TRUE(clearing.Empty());

    ActionList original;
    original.AddListener([&](const ActionArgs&) { calls.push_back("shared"); });
    ActionList copy = original;
    copy.AddListener([&](const ActionArgs&) { calls.push_back("copy only"); });
    calls.clear();
    original.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"shared"}));
    EXPECT_EQ(copy.Size(), 2u);
}

}  // namespace
}  // namespace rh
