#pragma once

#include <cstdint>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/ShippedGameLoader.h"
#include "dice/RollerController.h"
#include "game/EmpireController.h"
#include "platform/events/GameEvent.h"
#include "platform/events/GameEventListener.h"
#include "game/GamePlayController.h"
#include "commands/GamePlayMofifiersController.h"
#include "game/GameSaveFile.h"
#include "persistence/GameSaveManager.h"
#include "platform/app/StandardSystems.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/ui/Button.h"
#include "shell/FadeImage.h"
#include "shell/Popup.h"
#include "shell/PopupsManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/input/TouchLayer.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/TempFolder.h"
#include "sheet/BridgeController.h"
#include "sheet/ConstructionBox.h"
#include "sheet/ConstructionsController.h"
#include "sheet/FieldController.h"
#include "sheet/FieldsController.h"
#include "sheet/HarvestingBox.h"
#include "sheet/InnerBox.h"
#include "game/GameTypes.h"
#include "treasury/TreasuryController.h"

namespace rh::testing_sheet {

/// Counts the raises of one game event (and remembers the last sender).
class EventCounter : public GameEventListener {
public:
    int count = 0;
    SceneObject* lastSender = nullptr;
    void OnEventRaised(SceneObject* sender) override {
        ++count;
        lastSender = sender;
    }
};

/// The shipped content with the game scenes loaded and a new game started, dice drawn at
/// once: the empire is in EmpireExpanding of round 0 with its sheet made and started; the
/// save in a fresh folder.
class SheetFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr std::uint64_t kSeed = 4242;

    void SetUp() override {
        faults = test::LoadShippedGame(registry, content, engine);
        ASSERT_TRUE(faults.empty()) << faults.front().ToString();
        saves.emplace(engine, folder.Path());
        game = GamePlayController::Instance(engine);
        ASSERT_NE(game, nullptr);
        game->instantRollEnabled = true;
        // Seeded before the first draw (the table's tokens, the first roll), so a sheet test
        // plays the same game on every run.
        engine.Rng().Seed(kSeed);
        game->GameStart(0, 0, false);
        ASSERT_NE(Empire(), nullptr);
        ASSERT_TRUE(ReachExpanding());
        Tick();  // the sheet's elements have started
        // The roll's results are the dice's business: the tests start from an empty stock.
        Treasury().ResetPeonsResourcesDiscountsBlueprints();
        Empire()->RefreshNow();
    }
    /// Plays on (closing the roller as the player does) until the player can act on the sheet
    /// of the next empire-expanding stage; false when that takes more than 10 s of game time.
    bool ReachExpanding() { return test::PlayToExpansion(engine, *game); }
    /// Ends the turn and plays on to the next round's empire-expanding stage.
    bool NextRound() {
        const std::int32_t round = game->Round();
        Empire()->RoundNext();
        for (int i = 0; i < 1200 && game->Round() == round; ++i) {
            if (Popup* popup = PopupsManager::ActivePopupIn(engine); popup && popup->IsVisible() && popup->ButtonYes &&
                                                             popup->ButtonYes->Object().ActiveInHierarchy())
                popup->ButtonYes->Click();
            engine.Tick(kStep);
        }
        return game->Round() == round + 1 && ReachExpanding();
    }
    void TearDown() override {
        saves.reset();
    }

    /// Whether the command would be accepted now by this game's stack (it validates there).
    template <class C> bool Valid(C command) {
        command.BindEmpire(EmpireOf(engine));
        return command.Validate();
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Tick(kStep);
    }
    EmpireController* Empire() { return GamePlayController::Empire(engine); }
    TreasuryController& Treasury() { return *Empire()->Treasury; }
    const Resource* R(const char* name) { return Treasury().ResourceFind(name); }
    /// Sets the general peons to n (whatever the roll gave) and refreshes the sheet.
    void PeonsSet(std::int32_t n) {
        Treasury().PeonSink(Treasury().Peons(), PeonAction::Unspecified);
        Treasury().PeonGain(n, false, PeonAction::Unspecified);
        Empire()->RefreshNow();
    }
    void Gain(const char* resource, std::int32_t n) {
        Treasury().Gain({R(resource), n}, false);
        Empire()->RefreshNow();
    }

    ConstructionsController& Sheet() { return *Empire()->Constructions(); }
    ConstructionBox& Box(const std::string& name) {
        SceneObject* o = Sheet().Object().FindByPath("Grid/" + name);
        EXPECT_NE(o, nullptr) << name;
        return *o->GetComponent<ConstructionBox>();
    }
    InnerBox& Inner(const std::string& box, int k) { return *Box(box).InnerBoxes().at(static_cast<std::size_t>(k)); }
    FieldController& Field(const std::string& name) {
        SceneObject& fields = Empire()->Fields()->Object();
        // Copies made from a set carry the engine's copy suffix.
        SceneObject* o = fields.FindChild(name + "(Clone)");
        std::string names;
        for (std::size_t i = 0; i < fields.ChildCount(); ++i) names += fields.Child(i)->Name() + " ";
        EXPECT_NE(o, nullptr) << name << " among " << names;
        return *o->GetComponent<FieldController>();
    }
    HarvestingBox& Harvesting(const std::string& field, int k) {
        return *Field(field).Boxes().at(static_cast<std::size_t>(k));
    }
    BridgeController& Bridge(std::int32_t id) { return *EmpireOf(engine).GetBridge(id); }
    /// Pays every inner box of a box through its tap action; false if one could not be paid.
    bool CrossOff(const std::string& box) {
        for (InnerBox* inner : Box(box).InnerBoxes())
            if (!inner->IsUsed() && !inner->TapAction()) return false;
        return Box(box).IsCrossedOff();
    }
    EventCounter& Count(const char* eventName) {
        SceneObject& o = engine.CreateObject(std::string("count ") + eventName);
        auto& counter = o.AddComponent<EventCounter>();
        counter.Event = dynamic_cast<GameEvent*>(content.Assets().Find(eventName));
        EXPECT_NE(counter.Event, nullptr) << eventName;
        counter.SetEnabled(false);
        counter.SetEnabled(true);  // registers with the event set above
        return counter;
    }
    std::string SaveJson() { return GameSaveFile::Serialize(game->GenerateSaveData()); }
    std::string SavedText() {
        std::optional<GameplaySaveData> saved;
        if (!GameSaveFile::Load(GameSaveManager::Of(engine), saved) || !saved) return "";
        return GameSaveFile::Serialize(*saved);
    }
    std::string TreasuryJson() {
        GameplaySaveData d;
        d.EmpireData.TreasuryData = Treasury().GenerateSaveData();
        return GameSaveFile::Serialize(d);
    }

    ComponentRegistry registry;
    ContentLoader content{registry};
    Engine engine;
    StandardSystems systems = StandardSystems::AddTo(engine);
    TouchLayer& touch = systems.touch;
    ContentFaults faults;
    test::TempFolder folder;
    std::optional<GameSaveManager> saves;
    GamePlayController* game = nullptr;
};

}  // namespace rh::testing_sheet
