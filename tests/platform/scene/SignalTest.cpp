#include "platform/scene/Signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rh {
namespace {

// An emit reaches the handlers connected when it began, less any disconnected meanwhile; one
// connected during it waits for the next emit.
TEST(Signal, AnEmitSkipsHandlersDisconnectedDuringItAndWaitsForNewOnes) {
    std::vector<std::string> calls;
    Signal<int> signal;
    int second = 0;
    signal.Connect([&](int n) {
        calls.push_back("first " + std::to_string(n));
        signal.Disconnect(second);
        signal.Connect([&](int m) { calls.push_back("added " + std::to_string(m)); });
    });
    second = signal.Connect([&](int n) { calls.push_back("second " + std::to_string(n)); });
    signal.Emit(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    calls.clear();
    signal.Emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added 2"}));
    EXPECT_EQ(signal.Size(), 3u);
}

}  // namespace
}  // namespace rh
