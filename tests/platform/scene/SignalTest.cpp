#include "platform/scene/Signal.h"

#include <gtest/gtest.h>

#include <memory>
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

// Handlers dropped one by one (a panel hidden) leave the others called in the order they were
// connected, past the point where the dropped ones are cleared out of the list, and an id
// dropped twice or never given changes nothing.
TEST(Signal, DisconnectingManyKeepsTheOthersInOrder) {
    std::vector<int> calls;
    Signal<> signal;
    std::vector<int> ids;
    for (int i = 0; i < 60; ++i) ids.push_back(signal.Connect([&calls, i] { calls.push_back(i); }));
    std::vector<int> expected;
    for (int i = 0; i < 60; ++i) {
        if (i % 3 == 0) expected.push_back(i);
        else signal.Disconnect(ids[static_cast<std::size_t>(i)]);
        if (i == 30) {
            signal.Disconnect(ids[1]);  // already gone
            signal.Disconnect(9999);    // never given
        }
    }
    EXPECT_EQ(signal.Size(), expected.size());
    signal.Emit();
    EXPECT_EQ(calls, expected);
    // One connected after the clearing out comes last; dropping the first keeps the rest.
    ids.push_back(signal.Connect([&calls] { calls.push_back(100); }));
    signal.Disconnect(ids[0]);
    calls.clear();
    signal.Emit();
    expected.erase(expected.begin());
    expected.push_back(100);
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(signal.Size(), expected.size());
}

// What a dropped handler captured is released at once, not when the list is next cleared out.
TEST(Signal, ADisconnectedHandlerReleasesWhatItHeld) {
    Signal<> signal;
    auto held = std::make_shared<int>(1);
    const int id = signal.Connect([held] {});
    signal.Connect([] {});
    EXPECT_EQ(held.use_count(), 2);
    signal.Disconnect(id);
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(signal.Size(), 1u);
}

}  // namespace
}  // namespace rh
