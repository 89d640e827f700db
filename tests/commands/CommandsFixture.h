#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <nlohmann/json.hpp>

#include "game/ShippedGameLoader.h"
#include "commands/CommandKind.h"
#include "game/EmpireController.h"
#include "game/GamePlayController.h"
#include "commands/GamePlayMofifiersController.h"
#include "game/GameRecordTypes.h"
#include "game/GameSaveFile.h"
#include "persistence/GameSaveManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/Template.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/content/EngineTypes.h"
#include "dice/RollerController.h"
#include "platform/input/TouchLayer.h"
#include "platform/log/Log.h"
#include "platform/physics/DicePhysicsSystem.h"
#include "platform/time/Timers.h"
#include "platform/tween/TweenRunner.h"
#include "commands/EmpireServices.h"
#include "platform/ui/Button.h"
#include "shell/FadeImage.h"
#include "platform/scene/Engine.h"
#include "platform/storage/RecordTypes.h"
#include "platform/storage/TempFolder.h"
#include "sheet/EmpireElement.h"
#include "game/GameTypes.h"
#include "treasury/TreasuryController.h"

namespace rh::testing_commands {

inline ResourceContainer Wood(const EmpireServices& empire, std::int32_t n) { return {empire.ResourceFind("Wood"), n}; }

/// A sheet element for the tests: eligible while unused and one wood is affordable; a tap
/// gives the spend command below.
class TestElement : public EmpireElement {
public:
    int refreshes = 0;
    void StatusRefresh() override {
        ++refreshes;
        isEgible_ = !IsUsed() && EmpireOf(*this).ResourceTest(Wood(EmpireOf(*this), 1), DiscountType::None, true) &&
                    !isLockedInTutorial();
    }

protected:
    void Tapped() override;
};

/// Another element kind, so a command can name an element it does not act on.
class OtherElement : public EmpireElement {
public:
    void StatusRefresh() override { isEgible_ = true; }
};

/// Spends one wood and gains one victory point on a TestElement (treasury snapshot).
struct CommandTestSpendWood : CommandKind<CommandTestSpendWood> {
    static constexpr const char* kTypeName = "CommandTestSpendWood";
    using CommandKind::CommandKind;

    bool Validate() const override {
        return ElementAs<TestElement>() != nullptr && Empire().ResourceTest(Wood(Empire(), 1), DiscountType::None, true);
    }
    void Execute() override {
        TreasurySnapshot();
        Empire().ResourceSink(Wood(Empire(), 1), DiscountType::None, true);
        Empire().VPGain(1, false);
        if (auto* e = ElementAs<TestElement>()) e->UsageIncrease();
    }
    void Undo() override {
        TreasuryRestore();
        if (auto* e = ElementAs<TestElement>()) e->UsageDecrease();
    }
    bool FitsTarget(const RegisteredElement* target) const override {
        return dynamic_cast<const TestElement*>(target) != nullptr;
    }
    template <class V>
    void Fields(V& v) {
        Command::Fields(v);
    }
};

/// Marks a resource as harvested for free (modifiers snapshot, the treasury untouched).
struct CommandTestYield : CommandKind<CommandTestYield> {
    static constexpr const char* kTypeName = "CommandTestYield";
    std::string resourceName;

    CommandTestYield() = default;
    CommandTestYield(std::int32_t id, std::string name) : CommandKind(id), resourceName(std::move(name)) {}

    bool Validate() const override { return Element() != nullptr; }
    void Execute() override {
        ModifiersSnapshot();
        Empire().Modifiers()->HarvestForFreeSet(Empire().ResourceFind(resourceName));
        Element()->UsageIncrease();
    }
    void Undo() override {
        ModifiersRestore();
        if (auto* e = Element()) e->UsageDecrease();
    }
    template <class V>
    void Fields(V& v) {
        Command::Fields(v);
        v("resourceName", resourceName);
    }
};

inline void TestElement::Tapped() {
    if (IsEgible()) EmpireOf(*this).CommandGive(std::make_unique<CommandTestSpendWood>(ID()));
}

/// The shipped content with the game scenes loaded and a new game started: the empire is in
/// EmpireExpanding of round 0, the save in a fresh folder.
class CommandsFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override {
        // The game's kinds and this suite's own, for the saves the commands write.
        RegisterGameRecordTypes(recordTypes);
        recordTypes.Register<CommandTestSpendWood, Command>();
        recordTypes.Register<CommandTestYield, Command>();
        faults = test::LoadShippedGame(registry, content, engine);
        ASSERT_TRUE(faults.empty()) << faults.front().ToString();
        saves.emplace(engine, folder.Path());
        saves->SetRecordTypes(&recordTypes);
        game = GamePlayController::Instance(engine);
        ASSERT_NE(game, nullptr);
        UseEmpireWithoutSheet();
        game->GameStart(0, 0, false);
        ASSERT_NE(Empire(), nullptr);
        ASSERT_TRUE(ReachExpanding());
        // The roll's results are the dice's business: the tests start from an empty stock.
        Treasury().ResetPeonsResourcesDiscountsBlueprints();
        Log::SetCapture(true);
        Log::ClearCaptured();
    }
    /// The registry's tests count ids from 0 on an empire of their own elements: the shipped
    /// empire with an empty village, an empty construction sheet and no fields.
    void UseEmpireWithoutSheet() {
        const Template* shipped = content.Templates().Find("Empire");
        ASSERT_NE(shipped, nullptr);
        nlohmann::json empire = shipped->Node();
        empire["name"] = "EmpireWithoutSheet";
        for (auto& c : empire["components"]) {
            if (c.value("type", "") != "EmpireController") continue;
            c["villageControllerTemplate"] = "EmptyVillage";
            c["constructionsControllerTemplate"] = "EmptyConstructionSheet";
            c["fieldsControllerTemplate"] = "EmptyFields";
            c.erase("fieldsSet");
        }
        const nlohmann::json doc = {
            {"templates",
             {empire,
              {{"name", "EmptyVillage"}, {"components", {{{"type", "Grid2d"}}, {{"type", "VillageController"}}}}},
              {{"name", "EmptyConstructionSheet"}, {"components", {{{"type", "ConstructionsController"}}}}},
              {{"name", "EmptyFields"}, {"components", {{{"type", "Grid2d"}}, {{"type", "FieldsController"}}}}}}}};
        sheetless = std::make_unique<TemplateLibrary>(registry, content.Assets());
        sheetless->AddDocument(doc, "CommandsFixture", faults);
        ASSERT_TRUE(faults.empty()) << faults.front().ToString();
        game->EmpireControllerTemplate = sheetless->Find("EmpireWithoutSheet");
        game->VillagesLibrary = nullptr;  // no buildings for the empty village
    }
    void TearDown() override {
        Log::SetCapture(false);
        saves.reset();
    }

    ResourceContainer Wood(std::int32_t n) { return testing_commands::Wood(EmpireOf(engine), n); }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Tick(kStep);
    }
    /// Plays on (closing the roller as the player does) until the player can act on the sheet;
    /// false when that takes more than 10 s of game time.
    bool ReachExpanding() { return test::PlayToExpansion(engine, *game); }
    EmpireController* Empire() { return GamePlayController::Empire(engine); }
    TreasuryController& Treasury() { return *Empire()->Treasury; }
    CommandsManager& Manager() { return Empire()->Commands(); }

    /// A new element of kind T on the sheet, registered.
    template <class T = TestElement>
    T& AddElement(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& o = engine.CreateObject(name, parent ? parent : &Empire()->Object());
        T& e = o.AddComponent<T>();
        e.Register();
        return e;
    }
    std::string SavedText() {
        std::optional<GameplaySaveData> saved;
        if (!GameSaveFile::Load(GameSaveManager::Of(engine), saved) || !saved) return "";
        return GameSaveFile::Serialize(*saved);
    }

    RecordTypes recordTypes;
    ComponentRegistry registry;
    ContentLoader content{registry};
    /// The sheetless empire's templates; outlives the engine, whose game names it.
    std::unique_ptr<TemplateLibrary> sheetless;
    Engine engine;
    TouchLayer& touch = engine.AddSystem<TouchLayer>();
    Timers& timers = engine.AddSystem<Timers>(engine);
    TweenRunner& tweens = engine.AddSystem<TweenRunner>(engine);
    DicePhysicsSystem& physics = engine.AddSystem<DicePhysicsSystem>();
    ContentFaults faults;
    test::TempFolder folder;
    std::optional<GameSaveManager> saves;
    GamePlayController* game = nullptr;
};

}  // namespace rh::testing_commands
