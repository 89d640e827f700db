#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/ui/Graphic.h"
#include "ContentTestTypes.h"

namespace rh {
namespace {

using namespace testing_content;

TEST(ComponentRegistry, ANameOrTypeRegisteredTwiceIsAProgrammingError) {
    ComponentRegistry registry;
    RegisterTestTypes(registry);
    EXPECT_THROW(registry.Register<Listener>("Counter"), std::logic_error);
    EXPECT_THROW(registry.Register<Listener>("Listener2"), std::logic_error);
    EXPECT_THROW(registry.Register<Graphic>("Graphic"), std::logic_error);
    ASSERT_NE(registry.FindComponentType("Counter"), nullptr);
    EXPECT_EQ(registry.FindComponentType("Listener2"), nullptr) << "a refused registration leaves nothing behind";
    EXPECT_EQ(registry.FindComponentType("Nope"), nullptr);
}

// Enum names belong to the registry that loads the field: two registries in one process may
// name the same enum differently, and one that names none refuses every name.
TEST(ComponentRegistry, EnumNamesAreReadFromTheRegistryThatLoads) {
    ComponentRegistry first;
    RegisterTestTypes(first);
    ComponentRegistry second;
    RegisterTestTypes(second);
    second.Enum<Mood>({{"Quiet", Mood::Calm}, {"Furious", Mood::Angry}});
    ComponentRegistry none;
    none.Register<Counter>("Counter").Field("Mood", &Counter::mood);

    auto load = [](const ComponentRegistry& registry, const char* name, ContentFaults& faults) {
        LoadContext ctx;
        ctx.faults = &faults;
        ctx.registry = &registry;
        Counter counter;
        counter.mood = Mood::Calm;
        registry.FindComponentType("Counter")->fields.find("Mood")->second(counter, nlohmann::json(name), ctx, "/Mood");
        return counter.mood;
    };
    ContentFaults faults;
    EXPECT_EQ(load(first, "Angry", faults), Mood::Angry);
    EXPECT_EQ(load(second, "Furious", faults), Mood::Angry);
    EXPECT_TRUE(faults.empty());
    EXPECT_EQ(load(second, "Angry", faults), Mood::Calm);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].reason.find("one of: Quiet, Furious"), std::string::npos) << faults[0].reason;
    EXPECT_EQ(load(first, "Angry", faults), Mood::Angry) << "the second registry's names do not replace the first's";
    EXPECT_EQ(load(none, "Angry", faults), Mood::Calm);
    EXPECT_EQ(faults.size(), 2u);
}

// A folder above a type's own adds the fields that link to its types onto the earlier
// registration; a type that is not registered yet cannot be extended, and an extension may not
// register a field twice.
TEST(ComponentRegistry, ExtendAddsFieldsToAnEarlierRegistrationOnly) {
    ComponentRegistry registry;
    EXPECT_THROW(registry.Extend<Counter>(), std::logic_error);
    EXPECT_THROW(registry.ExtendAsset<Signalled>(), std::logic_error);
    registry.Register<Counter>("Counter").Field("Count", &Counter::Count);
    registry.RegisterAsset<Signalled>("Signalled");
    registry.Extend<Counter>().Field("Scale", &Counter::Scale);
    registry.ExtendAsset<Signalled>().Field("Priority", &Signalled::Priority);
    EXPECT_THROW(registry.Extend<Counter>().Field("Count", &Counter::Count), std::logic_error);
    EXPECT_THROW(registry.Extend<Listener>(), std::logic_error);

    ContentFaults faults;
    LoadContext ctx;
    ctx.faults = &faults;
    ctx.registry = &registry;
    Counter counter;
    const auto* type = registry.FindComponentType("Counter");
    ASSERT_NE(type, nullptr);
    type->fields.find("Count")->second(counter, nlohmann::json(3), ctx, "/Count");
    type->fields.find("Scale")->second(counter, nlohmann::json(2.5), ctx, "/Scale");
    EXPECT_EQ(counter.Count, 3);
    EXPECT_FLOAT_EQ(counter.Scale, 2.5f);
    Signalled signalled;
    const auto* kind = registry.FindAssetType("Signalled");
    ASSERT_NE(kind, nullptr);
    kind->fields.find("Priority")->second(signalled, nlohmann::json(7), ctx, "/Priority");
    EXPECT_EQ(signalled.Priority, 7);
    EXPECT_TRUE(faults.empty());
}

}  // namespace
}  // namespace rh
