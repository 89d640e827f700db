/*
 * Builds a small dice-rolling scene in code, so that roller tests run without the shipped content.
 * The constructor loads two embedded JSON documents, fills the two die configurations from them by
 * name, then wires an inactive roller view to its positions, buttons, preview row and host. Tests
 * drive it by ticking the engine a fixed step at a time. What the roller asks of the game lands in
 * the host, whose fields tests set beforehand to steer the roll and read afterwards to check it.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "dice/DiceResource.h"
#include "dice/DiceResourceConfig.h"
#include "dice/DiceWorker.h"
#include "dice/DiceWorkerConfig.h"
#include "dice/DicePreviewController.h"
#include "dice/RollerController.h"
#include "dice/RollerHost.h"
#include "dice/DiceAppearance.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/EngineTypes.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/physics/DicePhysicsSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "game/GameTypes.h"
#include "treasury/Resource.h"
#include "platform/json/JsonText.h"

namespace rh::testing_dice {

/// A host that records what the roller asks of the game.
struct TestHost : RollerHost {
    bool instant = false;
    // Handed out unchanged at each request, never used up: the same script applies until the test
    // resets it. Empty means no scripted roll.
    std::optional<std::array<int, 4>> scripted;
    int saves = 0;
    /// Scripted rolls reported, and the dice faces at the moment of the report.
    std::vector<std::vector<int>> scriptedShown;
    // Not owned. The test points it at the dice it wants watched, and the list must outlive the
    // reports. While it is null a report still adds an entry, an empty one, so the size of
    // scriptedShown counts the reports either way.
    std::vector<DicePtr>* dice = nullptr;

    void GameSave() override { ++saves; }
    bool InstantRollEnabled() const override { return instant; }
    std::optional<std::array<int, 4>> ScriptedRoll() const override { return scripted; }
    void ScriptedRollShown() override {
        std::vector<int> faces;
        if (dice)
            for (const DicePtr& d : *dice) faces.push_back(d->RolledFace);
        scriptedShown.push_back(faces);
    }
};

constexpr const char* kTemplates = R"({"templates": [
    {"name": "DieResource", "components": [{"type": "DiceDummy", "Appearance": "LookResource"}]},
    {"name": "DieWorker", "components": [{"type": "DiceDummy", "Appearance": "LookWorker"}]},
    {"name": "Preview", "components": [{"type": "Image"}, {"type": "DicePreview", "preview": ""}]}
]})";
constexpr const char* kAssets = R"({"assets": [
    {"type": "Resource", "name": "Apple", "Tag": "<sprite name=apple>"},
    {"type": "Resource", "name": "Stone", "Tag": "<sprite name=stone>"},
    {"type": "Resource", "name": "Wood", "Tag": "<sprite name=wood>"},
    {"type": "DiceAppearance", "name": "LookResource", "Faces": ["r0", "r1", "r2", "r3", "r4", "r5"]},
    {"type": "DiceAppearance", "name": "LookWorker", "Faces": ["w0", "w1", "w2", "w3", "w4", "w5"]}
]})";

/// An engine with the dice physics, the game's content types, the two die configurations and
/// a roller view built in code: start and placed positions, the three buttons, the re-roll
/// caption and the preview row. Seeded, ticked with a fixed step.
struct RollerFixture {
    // One frame at 60 a second; the fixed length keeps runs independent of the machine's speed.
    static constexpr float kStep = 1.0f / 60.0f;

    // Members are constructed in the order declared, and the catalogue takes the registry while
    // the library takes both, so these three must keep this sequence.
    ComponentRegistry registry;
    AssetCatalogue assets{registry};
    TemplateLibrary templates{registry, assets};
    ContentFaults faults;
    Engine engine;
    TestHost host;
    RollerController* roller = nullptr;
    SceneObject* placed = nullptr;

    RollerFixture() {
        // Component and asset types are registered before the documents that name them are added.
        RegisterEngineTypes(registry);
        RegisterGameTypes(registry);
        assets.SetTemplates(&templates);
        templates.AddDocument(ParseJson(kTemplates), "templates/t.json", faults);
        assets.AddDocument(ParseJson(kAssets), "assets/a.json", faults);
        // The templates refer to looks that the second document brings in, so names are resolved
        // only after both have been added.
        assets.ResolveAll(faults);
        // A fixed seed makes the engine's random draws repeat from run to run.
        engine.Rng().Seed(1234);
        engine.AddSystem<DicePhysicsSystem>();

        SceneObject& configs = engine.CreateObject("DiceConfigs");
        auto& rc = configs.AddComponent<DiceResourceConfig>();
        rc.Appearance = assets.Get<DiceAppearance>("LookResource");
        rc.DummyTemplate = templates.Find("DieResource");
        auto* apple = assets.Get<Resource>("Apple");
        auto* stone = assets.Get<Resource>("Stone");
        auto* wood = assets.Get<Resource>("Wood");
        // Each of the two lists has six entries, as many as the look has faces; index 4, for
        // instance, holds stone here and 2 below.
        rc.ResultResources = {apple, stone, wood, apple, stone, wood};
        rc.ResultQuantities = {1, 1, 1, 2, 2, 2};
        // Takes no arguments, so both lists must be filled before this call.
        rc.BuildResults();
        auto& wc = configs.AddComponent<DiceWorkerConfig>();
        wc.Appearance = assets.Get<DiceAppearance>("LookWorker");
        wc.DummyTemplate = templates.Find("DieWorker");
        // The values differ from the face numbers on purpose of telling them apart: index 5 holds
        // 3, and indices 1 and 2 both hold 2, so a result alone does not identify its face.
        wc.Results = {1, 2, 2, 4, 5, 3};

        SceneObject& view = engine.CreateObject("Roller");
        // Switched off before the roller is added, so the component does not sit in an active view
        // while its fields are still unset. The constructor leaves the view inactive.
        view.SetActive(false);
        roller = &view.AddComponent<RollerController>();
        // Points into this fixture, so the fixture must stay where it was built while the roller
        // is in use.
        roller->host = &host;
        roller->RollTimeScale = 1.5f;
        roller->ForceMin = {-3.0f, 0.0f, 6.0f};
        roller->ForceMax = {3.0f, 2.0f, 12.0f};
        roller->OffsetX = 1.5f;
        roller->OffsetY = 0.6f;
        roller->OffsetZ = 1.2f;
        roller->PlacedOffset = {1.5f, 0.0f, 0.0f};
        SceneObject& start = engine.CreateObject("Start", &view);
        start.localPosition = {0.0f, 2.5f, -4.0f};
        roller->StartPosition = &start;
        placed = &engine.CreateObject("Placed", &view);
        placed->localPosition = {0.5f, 0.5f, 1.0f};
        roller->PlacedPosition = placed;
        roller->ButtonClose = &engine.CreateObject("Close", &view).AddComponent<Button>();
        roller->ButtonRoll = &engine.CreateObject("Roll", &view).AddComponent<Button>();
        SceneObject& reroll = engine.CreateObject("Reroll", &view);
        roller->ButtonReroll = &reroll.AddComponent<Button>();
        roller->ButtonRerollTxt = &engine.CreateObject("Text", &reroll).AddComponent<Label>();
        roller->ButtonRerollLocalizedString = "Re-roll";
        auto& preview = engine.CreateObject("Preview", &view).AddComponent<DicePreviewController>();
        preview.DicePreviewTemplate = templates.Find("Preview");
        roller->DicePreviewController = &preview;
    }

    // Each call makes new dice, so no rolled face carries over between lists. The worker die comes
    // last, at index 3.
    static std::vector<DicePtr> StandardDice() {
        return {std::make_shared<DiceResource>(), std::make_shared<DiceResource>(),
                std::make_shared<DiceResource>(), std::make_shared<DiceWorker>()};
    }

    /// Ticks until the roller has read its dice (PostRoll) or `frames` pass; whether it did.
    bool TickUntilRead(int frames = 600) {
        // The tick comes before the check, so a roller already in PostRoll still advances one
        // frame. The default of 600 frames is 10 s of game time.
        for (int i = 0; i < frames; ++i) {
            engine.Tick(kStep);
            if (roller->Stage() == RollerControllerStage::PostRoll) return true;
        }
        return false;
    }

    // Reads the button's own flag, not its parents', so a button can count as shown inside an
    // inactive view. The pointer must not be null.
    bool Shown(const Button* b) const { return b->Object().ActiveSelf(); }
};

}  // namespace rh::testing_dice
