/*
 * Checks the list of resources marked as free to harvest: marking, unmarking, testing, and the way
 * through save data. The list holds pointers to resources, but the save holds their names, so
 * restoring has to turn names back into pointers, through a treasury or through a lookup function.
 * The fixture puts the modifiers and a treasury on one scene object and captures the log, which
 * lets the tests demand exact log text.
 */
#include "commands/GamePlayMofifiersController.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "treasury/Resource.h"
#include "treasury/TreasuryController.h"

namespace rh {
namespace {

class ModifiersFixture : public ::testing::Test {
protected:
    void SetUp() override {
        wood.name = "Wood";
        stone.name = "Stone";
        fish.name = "Fish";
        SceneObject& empire = engine.CreateObject("Empire");
        modifiers = &empire.AddComponent<GamePlayMofifiersController>();
        treasury = &empire.AddComponent<TreasuryController>();
        // Restoring through the treasury finds resources by name in this list. The amounts play no
        // part and stay 0.
        treasury->Resources = {{&wood, 0}, {&stone, 0}, {&fish, 0}};
        Log::SetEchoToStderr(false);
        Log::SetCapture(true);
        Log::ClearCaptured();
    }
    void TearDown() override {
        // The log settings are shared by the whole process, so they are put back for the tests
        // that follow.
        Log::SetCapture(false);
        Log::ClearCaptured();
        Log::SetEchoToStderr(true);
    }

    // Declared before the engine and so destroyed after it: the components hold plain pointers to
    // these resources and must go first.
    Resource wood, stone, fish;
    Engine engine;
    GamePlayMofifiersController* modifiers = nullptr;
    TreasuryController* treasury = nullptr;
};

TEST_F(ModifiersFixture, SetUnsetAndTestHarvestForFree) {
    EXPECT_TRUE(modifiers->harvestedForFreeResources.empty());
    EXPECT_FALSE(modifiers->HarvestForFreeTest(&wood));
    modifiers->HarvestForFreeSet(&wood);
    modifiers->HarvestForFreeSet(&fish);
    modifiers->HarvestForFreeSet(&wood);  // listed once
    modifiers->HarvestForFreeSet(nullptr);
    // The order is that of marking. Marking wood again neither moves nor repeats it, and the null
    // pointer is not added.
    EXPECT_EQ(modifiers->harvestedForFreeResources, (std::vector<const Resource*>{&wood, &fish}));
    EXPECT_TRUE(modifiers->HarvestForFreeTest(&wood));
    EXPECT_FALSE(modifiers->HarvestForFreeTest(&stone));
    EXPECT_FALSE(modifiers->HarvestForFreeTest(nullptr));

    modifiers->HarvestForFreeUnset(&wood);
    modifiers->HarvestForFreeUnset(&stone);  // not listed: nothing happens
    EXPECT_FALSE(modifiers->HarvestForFreeTest(&wood));
    EXPECT_TRUE(modifiers->HarvestForFreeTest(&fish));

    modifiers->ResetToDefault();
    EXPECT_TRUE(modifiers->harvestedForFreeResources.empty());
}

TEST_F(ModifiersFixture, SaveAndRestoreThroughTheTreasuryKeepOrder) {
    modifiers->HarvestForFreeSet(&fish);
    modifiers->HarvestForFreeSet(&wood);
    const GamePlayModifiersSaveData saved = modifiers->GenerateSaveData();
    // Fish comes first because it was marked first, although the treasury lists Wood before it.
    EXPECT_EQ(saved.harvestedForFreeResources, (std::vector<std::string>{"Fish", "Wood"}));

    // Restoring replaces whatever was listed (the undo of a command that set a resource).
    modifiers->ResetToDefault();
    modifiers->HarvestForFreeSet(&stone);
    modifiers->Restore(saved, *treasury);
    EXPECT_EQ(modifiers->harvestedForFreeResources, (std::vector<const Resource*>{&fish, &wood}));
    EXPECT_FALSE(modifiers->HarvestForFreeTest(&stone));
    EXPECT_EQ(Log::Captured(), "");

    SceneObject& other = engine.CreateObject("Fresh");
    auto& fresh = other.AddComponent<GamePlayMofifiersController>();
    const std::map<std::string, const Resource*, std::less<>> names{{"Wood", &wood}, {"Fish", &fish}};
    // This object has no treasury, so the names are resolved by a function that returns null for
    // an unknown name. The map's transparent comparison lets it search by string view without
    // building a string.
    fresh.Restore(saved, [&](std::string_view name) {
        auto found = names.find(name);
        return found == names.end() ? nullptr : found->second;
    });
    EXPECT_EQ(fresh.GenerateSaveData().harvestedForFreeResources, saved.harvestedForFreeResources);
}

TEST_F(ModifiersFixture, RestoreSkipsNamesThatNoLongerResolve) {
    GamePlayModifiersSaveData saved;
    // Wood is taken, Marble is unknown and logged, the second Wood is dropped without a message,
    // and Stone is taken. That leaves two resources and exactly one warning.
    saved.harvestedForFreeResources = {"Wood", "Marble", "Wood", "Stone"};
    modifiers->Restore(saved, *treasury);
    EXPECT_EQ(modifiers->harvestedForFreeResources, (std::vector<const Resource*>{&wood, &stone}));
    EXPECT_EQ(Log::Captured(), "W Unknown resource in saved play modifiers: Marble\n");
}

}  // namespace
}  // namespace rh
