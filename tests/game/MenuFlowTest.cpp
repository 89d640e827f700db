/*
 * Drives the shipped menu and game scenes from outside, as a player would: a fixture builds the
 * engine, the content and the stores over a temporary folder, then the tests click buttons, move
 * sliders or press keys. Nothing moves by itself, so after an action a test ticks the engine
 * through Run before it looks at the result. Results are read from what the scenes show, from the
 * live settings and profile, and from the data folder. The tests of the fixture call Start first,
 * since the stores and the loaded scenes exist only after it. The language stepping is checked
 * apart, with no engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "game/GameBackKey.h"
#include "game/GameController.h"
#include "game/GamePlayController.h"
#include "game/ProfileCreatorController.h"
#include "game/SettingsController.h"
#include "dice/RollerController.h"
#include "game/ShippedGameLoader.h"
#include "persistence/AppSettings.h"
#include "persistence/GameSaveManager.h"
#include "persistence/PersistentStores.h"
#include "persistence/ProfilesManager.h"
#include "platform/app/StandardSystems.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/content/SceneLoadOperation.h"
#include "platform/input/KeyInput.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "shell/FadeImage.h"
#include "shell/MainMenu.h"
#include "game/GameSaveFile.h"
#include "tutorial/MenuTutorialPrompt.h"
#include "shell/MenuPanel.h"
#include "shell/Popup.h"
#include "shell/PopupsManager.h"

namespace rh {
namespace {

// One tick is a sixtieth of a second, so Run(0.2f) makes about 12 ticks and Run(1.0f) about 60,
// whatever the real time taken.
constexpr float kStep = 1.0f / 60.0f;

/// The shipped menu and game as the app starts them: the stores and profiles of a data folder
/// open before the scenes wake, the null audio backend as the sound device.
class MenuFlow : public ::testing::Test {
protected:
    /// With a nick the profile exists already (a later start).
    void Start(const char* nick = nullptr) {
        StandardSystems::AddTo(engine);
        engine.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>());
        RegisterEngineTypes(registry);
        RegisterGameTypes(registry);
        // The types are registered before this line because the loader was built on that registry
        // and makes its components from it.
        content.Load(ROLLHAVEN_TEST_CONTENT, faults);
        ASSERT_TRUE(faults.empty()) << faults.front().ToString();
        // Both scenes are loaded together, so the gameplay objects can be found while the menu is
        // still up. Step is repeated until it reports no more work; the scenes wake only at
        // Activate below.
        SceneLoadOperation load(content.Templates(), engine, {"Main", "Gameplay"});
        while (load.Step()) {
        }
        ASSERT_TRUE(load.Faults().empty()) << load.Faults().front().ToString();
        saves.emplace(engine, folder.Path());
        keyValues = std::make_unique<KeyValueStore>(folder.Path());
        settings = std::make_unique<AppSettings>(keyValues.get());
        settings->Start();
        stores = std::make_unique<PersistentStores>(folder.Path(), *keyValues, nullptr, nullptr);
        // The profiles know one village set, the one with the id 0.
        profiles = std::make_unique<ProfilesManager>(stores.get(), std::vector<std::int32_t>{0});
        profiles->Start();
        // Without a nick the active profile is there but not created, which is the state that
        // brings up the naming panel.
        if (nick) profiles->ActivePlayerProfile()->CreateBlank(nick);
        // The services must be in place before Activate, so that components looking for them as
        // they wake can find them.
        engine.Services().Provide<AppSettings>(settings.get());
        engine.Services().Provide<ProfilesManager>(profiles.get());
        load.Activate();
        Run(1.0f);
    }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kStep) engine.Tick(kStep);
    }
    // Gives the first T that is active and enabled, or null. A panel that exists in the scene but
    // is hidden counts as absent, which lets a test use null for "not on screen".
    template <class T> T* Shown() {
        for (T* t : engine.FindObjectsOfType<T>())
            if (t->IsActiveAndEnabled()) return t;
        return nullptr;
    }
    // Lets a second pass first, so a popup just asked for has time to appear and one just closed
    // has time to go. Calling it therefore moves the game on. An active popup that is not visible
    // gives null.
    Popup* ShownPopup() {
        Run(1.0f);
        Popup* p = PopupsManager::ActivePopupIn(engine);
        return p && p->IsVisible() ? p : nullptr;
    }

    // Members are destroyed in reverse order: the folder comes first so that it outlives the
    // objects given its path, the registry precedes the loader built on it, and each store follows
    // the one it is built from.
    test::TempFolder folder;
    ComponentRegistry registry;
    ContentLoader content{registry};
    Engine engine;
    ContentFaults faults;
    // Held as an optional because it takes the engine and the folder's path in Start; the pointers
    // below are filled there too.
    std::optional<GameSaveManager> saves;
    std::unique_ptr<KeyValueStore> keyValues;
    std::unique_ptr<AppSettings> settings;
    std::unique_ptr<PersistentStores> stores;
    std::unique_ptr<ProfilesManager> profiles;
};

TEST_F(MenuFlow, WithoutAProfileTheNamingPanelShowsAndAfterNamingTheMainMenu) {
    Start();
    EXPECT_EQ(MainMenu::Shown(engine), nullptr);
    ProfileCreatorController* naming = Shown<ProfileCreatorController>();
    ASSERT_NE(naming, nullptr);
    ASSERT_TRUE(naming->inputField && naming->Continue);
    EXPECT_FALSE(naming->Continue->IsInteractable()) << "nothing typed yet";

    naming->inputField->Focus();
    engine.GetSystem<KeyInput>()->Type("   ");
    // Typed text reaches the field, and the button its new state, only when the engine ticks.
    engine.Tick(kStep);
    EXPECT_FALSE(naming->Continue->IsInteractable()) << "blanks are no name";
    // Click is called on the disabled button on purpose: it must have no effect, so the profile
    // stays uncreated.
    naming->Continue->Click();
    EXPECT_FALSE(profiles->ActivePlayerProfile()->IsCreated());

    // The blank typed after the name is missing from the nick expected below: the name is trimmed
    // on its way into the profile.
    engine.GetSystem<KeyInput>()->Type("Avalon ");
    engine.Tick(kStep);
    ASSERT_TRUE(naming->Continue->IsInteractable());
    naming->Continue->Click();
    Run(0.2f);
    EXPECT_TRUE(profiles->ActivePlayerProfile()->IsCreated());
    EXPECT_EQ(profiles->ActivePlayerProfile()->Nick(), "Avalon");
    EXPECT_NE(MainMenu::Shown(engine), nullptr);
    EXPECT_EQ(Shown<ProfileCreatorController>(), nullptr);

    // A return to the menu (after a game) enters it again: named now, the main menu shows.
    GameController::Instance(engine)->Object().SetActive(false);
    GameController::Instance(engine)->Activate();
    Run(1.0f);
    EXPECT_NE(MainMenu::Shown(engine), nullptr);
}

// The two sliders use different scales: sound runs in tenths (7.5 is 0.75), music in the level
// itself (0.75 is 0.75). They also save differently: a sound change or a toggle is stored at once,
// a music change only when Back is pressed.
TEST_F(MenuFlow, TheSettingsPanelStoresEachChangeAndTheInstantRollTakesEffect) {
    Start("Avalon");
    MainMenu* menu = MainMenu::Shown(engine);
    ASSERT_NE(menu, nullptr);
    menu->Settings->Click();
    Run(0.2f);
    SettingsController* panel = Shown<SettingsController>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->SoundLevel && panel->MusicLevel && panel->InstantRollToggle && panel->TutorialToggle);
    ASSERT_TRUE(panel->SoundLevelValue && panel->MusicLevelValue);
    // The default 0.75 shows as it is on both sliders: 7.5 tenths, not rounded to 8.
    EXPECT_FLOAT_EQ(panel->SoundLevel->Value(), 7.5f);
    EXPECT_FLOAT_EQ(settings->Current.SoundLevel, 0.75f) << "showing it changes nothing";
    EXPECT_FLOAT_EQ(panel->MusicLevel->Value(), 0.75f);
    EXPECT_EQ(panel->SoundLevelValue->Text(), "75%");
    EXPECT_EQ(panel->MusicLevelValue->Text(), "75%");

    // Reads the settings into a fresh object from the same key-value store, so it shows what was
    // saved and not what the live settings hold.
    auto stored = [&] {
        AppSettings reread(keyValues.get());
        reread.Load();
        return reread.Current;
    };
    // The cast holds because Start gave the audio system this very backend. Voices are counted
    // from a baseline, since the menu may have started some already.
    auto* device = static_cast<NullAudioBackend*>(&engine.GetSystem<AudioSystem>()->Backend());
    const std::size_t before = device->StartedVoices().size();
    panel->SoundLevel->SetValue(3.0f);
    EXPECT_FLOAT_EQ(stored().SoundLevel, 0.3f);
    EXPECT_EQ(device->StartedVoices().size(), before + 1) << "the tick";
    EXPECT_EQ(panel->SoundLevelValue->Text(), "30%");
    panel->SoundLevel->SetValue(3.0f);
    EXPECT_EQ(device->StartedVoices().size(), before + 1) << "the same value: nothing, no tick";
    // A drag inside a tenth keeps the level in whole percents, ticking only into the next tenth.
    panel->SoundLevel->SetValue(3.437f);
    // 3.437 tenths is 34.37 percent, kept as 34. The slider was at 3 and is still in that tenth,
    // so no voice starts.
    EXPECT_FLOAT_EQ(stored().SoundLevel, 0.34f);
    EXPECT_EQ(panel->SoundLevelValue->Text(), "34%");
    EXPECT_EQ(device->StartedVoices().size(), before + 1);
    // From 3.437 to 4.1 the slider passes into the next tenth, which starts the second voice.
    panel->SoundLevel->SetValue(4.1f);
    EXPECT_EQ(panel->SoundLevelValue->Text(), "41%");
    EXPECT_EQ(device->StartedVoices().size(), before + 2);

    panel->MusicLevel->SetValue(0.2f);
    EXPECT_FLOAT_EQ(settings->Current.MusicLevel, 0.2f);
    EXPECT_EQ(panel->MusicLevelValue->Text(), "20%");
    EXPECT_FLOAT_EQ(stored().MusicLevel, 0.75f) << "saved by the panel's Save (its Back)";

    EXPECT_FALSE(settings->Current.IsRollInstant);
    panel->InstantRollToggle->SetIsOn(true);
    EXPECT_TRUE(stored().IsRollInstant);
    panel->TutorialToggle->SetIsOn(false);
    EXPECT_FALSE(stored().IsTutorialEnabled);

    // Back saves and returns to the main menu.
    Button* back = nullptr;
    // A missing child leaves the pointer null, so the assertion below reports it instead of the
    // click crashing.
    if (SceneObject* b = panel->Object().FindChild("Back")) back = b->GetComponent<Button>();
    ASSERT_NE(back, nullptr);
    back->Click();
    Run(0.2f);
    EXPECT_FLOAT_EQ(stored().MusicLevel, 0.2f);
    EXPECT_NE(MainMenu::Shown(engine), nullptr);

    // The next roll is instant: the game's roller reads the choice when it rolls.
    GamePlayController* game = GamePlayController::Instance(engine);
    ASSERT_TRUE(game && game->RollerController);
    EXPECT_TRUE(game->RollerController->InstantRoll());
}

// Stepping wraps at both ends: after C comes A, before A comes C. A language not in the list
// counts as outside it, so next gives the first and previous the last.
TEST(SettingsController, LanguagesStepRoundInBothDirections) {
    const std::vector<std::string> abc{"A", "B", "C"};
    EXPECT_EQ(SettingsController::NextOf(abc, "B"), "C");
    EXPECT_EQ(SettingsController::NextOf(abc, "C"), "A");
    EXPECT_EQ(SettingsController::PrevOf(abc, "A"), "C");
    EXPECT_EQ(SettingsController::PrevOf(abc, "B"), "A");
    EXPECT_EQ(SettingsController::NextOf(abc, "X"), "A");
    EXPECT_EQ(SettingsController::PrevOf(abc, "X"), "C");
    EXPECT_EQ(SettingsController::NextOf({}, "A"), "");
}

TEST_F(MenuFlow, PlayOverASavedGameAsksAndNoKeepsTheSave) {
    Start("Avalon");
    GamePlayController* game = GamePlayController::Instance(engine);
    ASSERT_NE(game, nullptr);
    // The save is written straight from the gameplay controller, with no game played, just so that
    // a save file exists.
    ASSERT_TRUE(GameSaveFile::Save(*saves, game->GenerateSaveData()));
    // The write time is the witness that No leaves the file untouched, not merely that a file is
    // still there.
    const auto saved = std::filesystem::last_write_time(saves->GameSavePath());
    // Entering the menu again makes it take note of the save written after it was first shown.
    GameController::Instance(engine)->Activate();
    Run(1.0f);
    MainMenu* menu = MainMenu::Shown(engine);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->Resume->Object().ActiveInHierarchy()) << "a saved game can be resumed";

    menu->Play->Click();
    Popup* asked = ShownPopup();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(&asked->Object(), GameController::Instance(engine)->ReplaceSavePopup());
    asked->ButtonNo->Click();
    Run(1.0f);
    EXPECT_TRUE(saves->GameSavedExists());
    EXPECT_EQ(std::filesystem::last_write_time(saves->GameSavePath()), saved);
    EXPECT_EQ(GamePlayController::Empire(engine), nullptr) << "no game started";
    EXPECT_NE(MainMenu::Shown(engine), nullptr);

    menu->Play->Click();
    asked = ShownPopup();
    ASSERT_NE(asked, nullptr);
    asked->ButtonYes->Click();
    Run(1.0f);
    // A first play of the tutorial's set offers the tutorial before the game starts.
    MenuTutorialPrompt* prompt = MenuTutorialPrompt::Instance(engine);
    ASSERT_TRUE(prompt && prompt->IsShown()) << "Yes goes on to the tutorial's offer";
    prompt->StartNoTutorial();
    Run(2.0f);
    EXPECT_NE(GamePlayController::Empire(engine), nullptr) << "Yes starts the new game";
    EXPECT_EQ(MainMenu::Shown(engine), nullptr);
}

TEST_F(MenuFlow, EscapeInAGameClosesAPopupThatMayCloseElseAsksAndYesReturnsToTheMenu) {
    Start("Avalon");
    GameController* menu = GameController::Instance(engine);
    ASSERT_NE(menu, nullptr);
    // Starts the set directly, past the main menu's Play, so no tutorial offer has to be answered
    // first.
    menu->PlaySet(menu->FirstVillageSetId);
    Run(3.0f);
    ASSERT_NE(GamePlayController::Empire(engine), nullptr);
    KeyInput* keys = engine.GetSystem<KeyInput>();
    // The key is down for exactly one tick and then released, so each call counts as one new
    // press.
    auto escape = [&] {
        keys->Press(KeyCode::Escape);
        engine.Tick(kStep);
        keys->Release(KeyCode::Escape);
    };
    GameBackKey* backKey = Shown<GameBackKey>();
    ASSERT_NE(backKey, nullptr) << "the gameplay object hears the key while a game runs";

    escape();
    Popup* asked = ShownPopup();
    ASSERT_NE(asked, nullptr) << "with no popup open, Escape asks";
    EXPECT_EQ(&asked->Object(), backKey->ReturnPopup());
    escape();  // the question's No
    Run(1.0f);
    EXPECT_EQ(PopupsManager::ActivePopupIn(engine), nullptr);
    EXPECT_NE(GamePlayController::Empire(engine), nullptr) << "No plays on";
    EXPECT_EQ(MainMenu::Shown(engine), nullptr);

    // A popup that must be answered stays; one that may be cancelled closes, and the same
    // press asks nothing more.
    PopupsManager* popups = PopupsManager::Instance(engine);
    // Both popups below share this flag in their first callback; it must stay false, as neither is
    // ever answered.
    bool answered = false;
    popups->ShowPopup(*backKey->ReturnPopup(), PopupType::Ok, [&] { answered = true; }, {}, {}, {});
    ASSERT_NE(ShownPopup(), nullptr);
    escape();
    EXPECT_NE(ShownPopup(), nullptr) << "an Ok popup waits for its answer";
    // Shown over the same popup object while the Ok popup is still up, this takes its place with a
    // type that may be cancelled.
    popups->ShowPopup(*backKey->ReturnPopup(), PopupType::OkCancel, [&] { answered = true; }, {}, {}, {});
    ASSERT_NE(ShownPopup(), nullptr);
    escape();
    Run(1.0f);
    EXPECT_EQ(PopupsManager::ActivePopupIn(engine), nullptr);
    EXPECT_FALSE(answered) << "closed, not answered";

    // Yes leaves for the main menu; the game is kept and Resume takes it up again.
    escape();
    asked = ShownPopup();
    ASSERT_NE(asked, nullptr);
    asked->ButtonYes->Click();
    Run(2.0f);
    MainMenu* main = MainMenu::Shown(engine);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(GamePlayController::Empire(engine), nullptr);
    // The test never saves by itself here, so the file comes from leaving the game.
    EXPECT_TRUE(saves->GameSavedExists());
    EXPECT_TRUE(main->Resume->Object().ActiveInHierarchy());
    main->Resume->Click();
    Run(3.0f);
    EXPECT_NE(GamePlayController::Empire(engine), nullptr) << "resumed";
}

}  // namespace
}  // namespace rh
