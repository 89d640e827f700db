/*
 * Checks that providers are registered and found by interface type, and that each Engine keeps a
 * registry of its own. The registry is first used alone with stack objects, then through
 * components, which look services up in the engine they belong to.
 */
#include <gtest/gtest.h>

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace rh {
namespace {

struct FlowHost {
    virtual ~FlowHost() = default;
    virtual int Round() const = 0;
};
// Is never provided, so that a lookup by a different type can be seen to fail while a FlowHost is
// registered.
struct OtherHost {
    virtual ~OtherHost() = default;
};

struct Flow : FlowHost {
    explicit Flow(int r) : round(r) {}
    int Round() const override { return round; }
    int round;
};

class Probe : public Component {};

TEST(ServiceRegistry, ProvidesFindsAndWithdrawsByInterface) {
    ServiceRegistry services;
    Flow a{1}, b{2};
    EXPECT_EQ(services.Find<FlowHost>(), nullptr);
    services.Provide<FlowHost>(&a);
    EXPECT_EQ(services.Find<FlowHost>(), &a);
    EXPECT_EQ(services.Find<OtherHost>(), nullptr) << "a provider answers only for its own type";
    services.Provide<FlowHost>(&b);
    EXPECT_EQ(services.Find<FlowHost>()->Round(), 2) << "a newer provider replaces the older";
    // Withdraw names the provider as well as the type, and has an effect only while that provider
    // is the registered one.
    services.Withdraw<FlowHost>(&a);
    EXPECT_EQ(services.Find<FlowHost>(), &b) << "an old provider going away leaves the newer one";
    services.Withdraw<FlowHost>(&b);
    EXPECT_EQ(services.Find<FlowHost>(), nullptr);
    // A withdrawn entry is removed, not kept as a null that would still count.
    EXPECT_EQ(services.Count(), 0u);
}

TEST(ServiceRegistry, EachEngineIsItsOwnGame) {
    Engine first, second;
    Flow a{3}, b{5};
    first.Services().Provide<FlowHost>(&a);
    second.Services().Provide<FlowHost>(&b);
    Probe& inFirst = first.CreateObject("probe").AddComponent<Probe>();
    Probe& inSecond = second.CreateObject("probe").AddComponent<Probe>();
    // With one shared registry the later provider would have replaced the earlier, and both probes
    // would read 5.
    EXPECT_EQ(inFirst.Service<FlowHost>()->Round(), 3);
    EXPECT_EQ(inSecond.Service<FlowHost>()->Round(), 5);
}

}  // namespace
}  // namespace rh
