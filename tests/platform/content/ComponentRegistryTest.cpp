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

// Loaders, setters and actions keep their callee without its type: a member pointer or a lambda
// that copies as plain bytes inline, any other lambda (here one holding a text) as an object of
// its own. Each form must reach its callee with its captures intact after the registration's
// locals are gone.
TEST(ComponentRegistry, LoadersAndActionsCallTheirCalleesWithTheirCaptures) {
    ComponentRegistry registry;
    {
        const int step = 5;
        const std::string suffix = " units";
        registry.Register<Counter>("Counter")
            .Loader("Stepped",
                    [step, member = &Counter::Count](Counter& c, const nlohmann::json& j, const LoadContext&,
                                                     const std::string&) { c.*member = j.get<int>() * step; })
            .Loader("Named",
                    [suffix](Counter& c, const nlohmann::json& j, const LoadContext&, const std::string&) {
                        c.Label = j.get<std::string>() + suffix;
                    })
            .Property<float>("Half", [](Counter& c, float v) { c.Scale = v / 2; })
            .Action("Add", &Counter::Add)
            .Action<int>("AddTwice", [step](Counter& c, int n) { c.Count += 2 * n + step; })
            .Action("Mark", [suffix](Counter& c) { c.Label += suffix; });
    }
    ContentFaults faults;
    LoadContext ctx;
    ctx.faults = &faults;
    ctx.registry = &registry;
    const auto* type = registry.FindComponentType("Counter");
    ASSERT_NE(type, nullptr);
    Counter counter;
    type->fields.find("Stepped")->second(counter, nlohmann::json(3), ctx, "/Stepped");
    type->fields.find("Named")->second(counter, nlohmann::json("ten"), ctx, "/Named");
    type->fields.find("Half")->second(counter, nlohmann::json(3.0), ctx, "/Half");
    EXPECT_EQ(counter.Count, 15);
    EXPECT_EQ(counter.Label, "ten units");
    EXPECT_FLOAT_EQ(counter.Scale, 1.5f);

    const nlohmann::json four(4);
    auto add = type->actions.find("Add")->second(&four, ctx, "/arg");
    auto twice = type->actions.find("AddTwice")->second(&four, ctx, "/arg");
    auto mark = type->actions.find("Mark")->second(nullptr, ctx, "/arg");
    ASSERT_TRUE(add && twice && mark);
    (*add)(counter, {});
    (*twice)(counter, {});
    (*mark)(counter, {});
    EXPECT_EQ(counter.Count, 15 + 4 + 13);
    EXPECT_EQ(counter.Label, "ten units units");
    EXPECT_TRUE(faults.empty());

    EXPECT_FALSE(type->actions.find("Mark")->second(&four, ctx, "/arg")) << "an action without a parameter takes no arg";
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].path, "/arg");
}

}  // namespace
}  // namespace rh
