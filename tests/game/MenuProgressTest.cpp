/*
 * Plays the shipped menu's progress screens, panels, hints and tutorial offer, and lets the bot
 * start games from them. The fixture can first make a copy of the content with a second village
 * set, then builds the stores, the profile and the local game services before it wakes the scenes.
 * Tests press buttons and keys through helpers that also let time pass, then ask which panel is on
 * screen. The bot tests hand the whole road to MenuBot and check the stars, the unlocked sets and
 * the game that results.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/GameConfig.h"
#include "game/GameController.h"
#include "game/GamePlayController.h"
#include "game/ShippedGameLoader.h"
#include "game/bot/MenuBot.h"
#include "persistence/AppSettings.h"
#include "persistence/GameSaveManager.h"
#include "persistence/PersistentStores.h"
#include "persistence/ProfilesManager.h"
#include "platform/app/StandardSystems.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/content/SceneLoadOperation.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/input/KeyInput.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/Button.h"
#include "progression/AchievementsPanel.h"
#include "progression/BuildingThumbnail.h"
#include "progression/BuildingUnlockPopup.h"
#include "progression/LeaderboardPanel.h"
#include "progression/ProgressWindow.h"
#include "progression/VillageInfoWindow.h"
#include "progression/VillageThumbnail.h"
#include "shell/MainMenu.h"
#include "shell/MenuPanel.h"
#include "shell/MenuPanelsManager.h"
#include "tutorial/MenuTutorialPrompt.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPopup.h"

namespace rh {
namespace {

constexpr float kStep = 1.0f / 60.0f;

/// The shipped menu and game, started as the app starts them, with the local game services; on
/// a copy of the content whose village library holds a second set when asked (the first set's
/// buildings under the id 1).
class MenuProgress : public ::testing::Test {
protected:
    // The arguments choose the content (one village set or two) and the stars the new profile
    // begins with; both must be settled before the content is loaded and the profile created.
    void Start(bool secondSet = false, std::int32_t stars = 0) {
        std::filesystem::path contentDir = ROLLHAVEN_TEST_CONTENT;
        std::vector<std::int32_t> setIds{0};
        if (secondSet) {
            contentDir = copy.Path() / "content";
            // The change is made in a temporary copy, so the shipped content stays as it is for
            // the other tests.
            std::filesystem::copy(ROLLHAVEN_TEST_CONTENT, contentDir, std::filesystem::copy_options::recursive);
            const auto file = contentDir / "assets" / "village.json";
            // The stream is a temporary that closes at the end of this statement, so the same file
            // can be opened for writing below.
            nlohmann::json village = nlohmann::json::parse(std::ifstream(file));
            for (auto& asset : village["assets"])
                if (asset["name"] == "VillagesLibrary") asset["Elements"]["1"] = "VillageSet1";
            // This stream too is closed, and its text written out, at the end of the statement,
            // before the loader reads the folder.
            std::ofstream(file) << village.dump(1);
            // The set must be known in two places: the library in the content and the ids given to
            // the profiles, which keep progress for each set.
            setIds.push_back(1);
        }
        StandardSystems::AddTo(engine);
        engine.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>());
        RegisterEngineTypes(registry);
        RegisterGameTypes(registry);
        content.Load(contentDir, faults);
        ASSERT_TRUE(faults.empty()) << faults.front().ToString();
        SceneLoadOperation load(content.Templates(), engine, {"Main", "Gameplay"});
        while (load.Step()) {
        }
        ASSERT_TRUE(load.Faults().empty()) << load.Faults().front().ToString();
        saves.emplace(engine, folder.Path());
        keyValues = std::make_unique<KeyValueStore>(folder.Path());
        // The settings need to know how many menu hints there are. The count comes from the
        // tutorial controller, which can be found once the scenes are loaded, even before they
        // wake; without one the default stays.
        AppSettings::Config hints;
        if (const TutorialController* tutorial = TutorialController::Instance(engine))
            hints.menuHintsCount = tutorial->StepsInformations.size();
        settings = std::make_unique<AppSettings>(keyValues.get(), hints);
        settings->Start();
        stores = std::make_unique<PersistentStores>(folder.Path(), *keyValues, nullptr, nullptr);
        Profile::Settings profile;
        profile.StarsOnStart = stars;
        profiles = std::make_unique<ProfilesManager>(stores.get(), setIds, profile);
        profiles->Start();
        profiles->ActivePlayerProfile()->CreateBlank("Ada");
        // The clock given to the services returns a fixed time, so their records do not depend on
        // when the test runs.
        services = std::make_unique<LocalGameServices>(folder.Path(), [] { return std::string("2026-12-24 10:00:00"); });
        engine.Services().Provide<AppSettings>(settings.get());
        engine.Services().Provide<ProfilesManager>(profiles.get());
        engine.Services().Provide<GameServices>(services.get());
        // Waking comes last, when the settings, profiles and game services can be found by the
        // components that want them.
        load.Activate();
        Run(1.0f);
    }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kStep) engine.Tick(kStep);
    }
    // Refuses a button the player could not press, which a bare Click would not report, and then
    // gives the menu half a second to change panels. A null from ButtonNamed fails here as well.
    void Press(Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsActiveAndEnabled() && button->IsInteractable()) << button->Object().Name();
        button->Click();
        Run(0.5f);
    }
    // Holds the key for one tick, so it counts as a single press, then lets half a second pass for
    // what it opens or closes.
    void PressKey(KeyCode key) {
        engine.GetSystem<KeyInput>()->Press(key);
        engine.Tick(kStep);
        engine.GetSystem<KeyInput>()->Release(key);
        Run(0.5f);
    }
    // Names what is on screen. The main menu is asked for first and has a fixed answer; otherwise
    // it is the object name of the first panel that a manager holds active and that is really
    // enabled. With neither, as during a game, the name is empty.
    std::string ActivePanel() {
        const MainMenu* menu = MainMenu::Shown(engine);
        if (menu) return "MainMenu";
        for (MenuPanelsManager* m : engine.FindObjectsOfType<MenuPanelsManager>())
            if (m->ActivePanel() && m->ActivePanel()->IsActiveAndEnabled()) return m->ActivePanel()->Object().Name();
        return {};
    }
    // Hidden components are passed over, so null means that no T is on screen. Where several are
    // shown, the first one found is returned.
    template <class T> T* Shown() {
        for (T* t : engine.FindObjectsOfType<T>())
            if (t->IsActiveAndEnabled()) return t;
        return nullptr;
    }
    // Looks below the given object only, since names such as "Close" or "Back" may occur in more
    // than one window.
    Button* ButtonNamed(const SceneObject& under, const std::string& name) {
        for (Button* b : under.GetComponentsInChildren<Button>())
            if (b->Object().Name() == name) return b;
        return nullptr;
    }

    test::TempFolder folder;
    test::TempFolder copy;
    ComponentRegistry registry;
    ContentLoader content{registry};
    // Declared before the engine and so destroyed after it: components torn down with the engine
    // still find the services alive.
    std::unique_ptr<LocalGameServices> services;
    Engine engine;
    ContentFaults faults;
    std::optional<GameSaveManager> saves;
    std::unique_ptr<KeyValueStore> keyValues;
    std::unique_ptr<AppSettings> settings;
    std::unique_ptr<PersistentStores> stores;
    std::unique_ptr<ProfilesManager> profiles;
};

// The road a player takes: Progress, a set's thumbnail, a building's preview and back, the info
// window's Back (and Escape) to the progress window, its Back to the main menu.
TEST_F(MenuProgress, ProgressOpensTheWindowAndEachBackLeadsOneStepUp) {
    // An ASSERT that fails inside Start leaves only Start; the wrapper makes the test stop too
    // instead of going on with half-built scenes.
    ASSERT_NO_FATAL_FAILURE(Start());
    MainMenu* menu = MainMenu::Shown(engine);
    ASSERT_NE(menu, nullptr);
    Press(menu->Progress);
    EXPECT_EQ(ActivePanel(), "Progress");
    ProgressWindow* window = Shown<ProgressWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->VillageInfoWindow, nullptr);
    EXPECT_FALSE(window->VillageInfoWindow->IsActiveAndEnabled());
    VillageThumbnail* thumbnail = Shown<VillageThumbnail>();
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->VillageSetId(), 0);

    // The same road is walked twice, first closing with the buttons, then with Escape, and both
    // rounds must end on the progress window.
    for (const bool byKey : {false, true}) {
        Press(thumbnail->Object().GetComponentInChildren<Button>());
        VillageInfoWindow* info = window->VillageInfoWindow;
        ASSERT_TRUE(info->IsActiveAndEnabled());
        EXPECT_EQ(info->ShownSetId(), 0);
        // Six thumbnails are required here, which also keeps the indexes 1 and 2 used below in
        // range.
        ASSERT_EQ(info->Thumbnails().size(), 6u);
        if (!byKey) {
            // A building's preview opens over the info window and closes with its OK.
            Press(info->Thumbnails()[2]->Object().GetComponentInChildren<Button>());
            BuildingUnlockPopup* preview = Shown<BuildingUnlockPopup>();
            ASSERT_NE(preview, nullptr);
            EXPECT_NE(preview->Content(), nullptr);
            Press(ButtonNamed(preview->Object(), "Ok"));
            Run(1.0f);
            EXPECT_EQ(Shown<BuildingUnlockPopup>(), nullptr);
            EXPECT_TRUE(info->IsActiveAndEnabled());
            Press(ButtonNamed(info->Object(), "Close"));
        } else {
            // Escape closes the preview alone, then the info window; a preview never outlives
            // its set's window.
            Press(info->Thumbnails()[1]->Object().GetComponentInChildren<Button>());
            ASSERT_NE(Shown<BuildingUnlockPopup>(), nullptr);
            PressKey(KeyCode::Escape);
            Run(1.0f);
            EXPECT_EQ(Shown<BuildingUnlockPopup>(), nullptr);
            EXPECT_TRUE(info->IsActiveAndEnabled());
            Press(info->Thumbnails()[1]->Object().GetComponentInChildren<Button>());
            // Close is clicked directly while the preview is still up, so the info window goes
            // first. Opening the set again must then show no preview left from before.
            Press(ButtonNamed(info->Object(), "Close"));
            Press(thumbnail->Object().GetComponentInChildren<Button>());
            EXPECT_EQ(Shown<BuildingUnlockPopup>(), nullptr) << "the set opened again shows no old preview";
            PressKey(KeyCode::Escape);
        }
        EXPECT_FALSE(info->IsActiveAndEnabled()) << (byKey ? "Escape" : "Close");
        EXPECT_EQ(ActivePanel(), "Progress") << (byKey ? "Escape" : "Close") << " leads back to the progress window";
        EXPECT_TRUE(window->IsActiveAndEnabled());
    }
    // The rounds above end on the progress window, so one more Escape has to reach the main menu.
    PressKey(KeyCode::Escape);
    EXPECT_EQ(ActivePanel(), "MainMenu");
    Press(menu->Progress);
    Press(ButtonNamed(window->Object(), "BackButton"));
    EXPECT_EQ(ActivePanel(), "MainMenu");
}

// The achievements and the leaderboard open from the main menu as menu panels, with what the
// services hold, and go back to it. The leaderboard, while the services are not started, starts
// them first (a second press shows it).
TEST_F(MenuProgress, AchievementsAndLeaderboardOpenFromTheMainMenu) {
    ASSERT_NO_FATAL_FAILURE(Start());
    MainMenu* menu = MainMenu::Shown(engine);
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(services->IsInitialised());
    Press(menu->Leaderboard);
    EXPECT_EQ(ActivePanel(), "MainMenu") << "the first press starts the services";
    ASSERT_TRUE(services->IsInitialised());
    // The score and the achievement are reported only now, after the first press has started the
    // services.
    services->ReportScore(131, "EmpireScore");
    services->UnlockAchievement("qbtn6", {});

    Press(menu->Leaderboard);
    EXPECT_EQ(ActivePanel(), "Leaderboard");
    LeaderboardPanel* board = Shown<LeaderboardPanel>();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->EmptyNote, nullptr);
    EXPECT_FALSE(board->EmptyNote->ActiveSelf()) << "the score reported is listed";
    PressKey(KeyCode::Escape);
    EXPECT_EQ(ActivePanel(), "MainMenu");

    Press(menu->Achievements);
    EXPECT_EQ(ActivePanel(), "Achievements");
    AchievementsPanel* list = Shown<AchievementsPanel>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->UnavailableNote, nullptr);
    EXPECT_FALSE(list->UnavailableNote->ActiveSelf());
    // The Back button belongs to the menu panel around the list, not to the list, so the search
    // starts from that parent.
    Press(ButtonNamed(list->GetComponentInParent<MenuPanel>()->Object(), "Back"));
    EXPECT_EQ(ActivePanel(), "MainMenu");
}

// Each screen shows its menu hint the first time it opens; read through, the hint does not show
// on a second visit, and a reset of the settings' hints shows it again.
TEST_F(MenuProgress, EachScreenShowsItsMenuHintOnceUntilTheHintsAreReset) {
    // Two sets are needed because the info window has one hint for a locked set (1) and another
    // for an open one (0); with no stars, set 1 stays locked.
    ASSERT_NO_FATAL_FAILURE(Start(true));
    MainMenu* menu = MainMenu::Shown(engine);
    ASSERT_NE(menu, nullptr);
    TutorialController* tutorial = TutorialController::Instance(engine);
    ASSERT_NE(tutorial, nullptr);
    services->Initialise();  // the leaderboard opens at the first press
    // The hint up now, read through to its end (as the player pages it); "" when none is up.
    auto read = [&] {
        // Only menu hints count; a popup of the game's own tutorial is reported as no hint.
        if (!tutorial->IsPopupShown() || tutorial->TutorialPopup->IsGameTutorial()) return std::string();
        // The term is taken before paging, as it names the page shown and would change with the
        // next one.
        const std::string first = tutorial->TutorialPopup->PageTerm();
        // At most five pages are turned, so a hint that never closes ends in a failed check and
        // not in an endless loop.
        for (int page = 0; page < 5 && tutorial->IsPopupShown(); ++page) {
            tutorial->TutorialPopup->PageNextOrClose();
            Run(0.5f);
        }
        return first;
    };
    ProgressWindow* window = nullptr;
    // Sets the window that info and the building's visit use, so each of those visits has to begin
    // with it.
    auto progress = [&] {
        Press(menu->Progress);
        window = Shown<ProgressWindow>();
        ASSERT_NE(window, nullptr);
    };
    // When no shown thumbnail has the set's id nothing is pressed, and the check on the info
    // window fails.
    auto info = [&](std::int32_t set) {
        for (VillageThumbnail* t : engine.FindObjectsOfType<VillageThumbnail>())
            if (t->IsActiveAndEnabled() && t->VillageSetId() == set) Press(t->Object().GetComponentInChildren<Button>());
        ASSERT_TRUE(window->VillageInfoWindow->IsActiveAndEnabled());
    };
    // The deepest visit needs three Escapes: the building's preview, the info window, the progress
    // window. Four are allowed before the check gives up.
    auto back = [&] {
        for (int i = 0; i < 4 && ActivePanel() != "MainMenu"; ++i) PressKey(KeyCode::Escape);
        ASSERT_EQ(ActivePanel(), "MainMenu");
    };
    struct Place {
        const char* hint;
        std::function<void()> visit;
    };
    // The order matters little, because a visit reads away the hints of the screens it passes. For
    // the building's preview that is the progress hint and then the set's hint, so the one left at
    // the end belongs to the last screen opened.
    const std::vector<Place> places = {
        {"tutorial_hint_0_0", [&] { progress(); }},
        {"tutorial_hint_1_0", [&] { progress(); read(); info(1); }},
        {"tutorial_hint_2_0", [&] { progress(); read(); info(0); }},
        {"tutorial_hint_6_0", [&] {
             progress(); read(); info(0); read();
             Press(window->VillageInfoWindow->Thumbnails()[0]->Object().GetComponentInChildren<Button>());
         }},
        {"tutorial_hint_4_0", [&] { Press(menu->Settings); }},
        {"tutorial_hint_7_0", [&] { Press(menu->Leaderboard); }},
    };
    for (const Place& place : places) {
        place.visit();
        // Reading the hint to its end is what marks it as seen; the second visit below depends on
        // it.
        EXPECT_EQ(read(), place.hint) << "first visit";
        back();
        place.visit();
        EXPECT_EQ(read(), "") << place.hint << ": a second visit";
        back();
    }
    settings->TutorialResetCompletion();
    places.front().visit();
    EXPECT_EQ(read(), places.front().hint) << "after the reset";
    back();  // the views let go of the profile before the fixture does
}

// The info window's Play of the tutorial's set offers the tutorial while the settings' flag is
// on, as the main menu's Play does; its answer starts the game, and the offer is not made again.
TEST_F(MenuProgress, TheTutorialSetsPlayInItsInfoWindowOffersTheTutorialFirst) {
    ASSERT_NO_FATAL_FAILURE(Start());
    MainMenu* menu = MainMenu::Shown(engine);
    ASSERT_NE(menu, nullptr);
    MenuTutorialPrompt* prompt = MenuTutorialPrompt::Instance(engine);
    ASSERT_NE(prompt, nullptr);
    // Goes the long way through the progress window and stops at the info window's Play, without
    // waiting for a game, so the caller can see whether the offer came up.
    auto play = [&] {
        Press(menu->Progress);
        ProgressWindow* window = Shown<ProgressWindow>();
        ASSERT_NE(window, nullptr);
        Press(Shown<VillageThumbnail>()->Object().GetComponentInChildren<Button>());
        Press(window->VillageInfoWindow->PlayButton);
    };
    play();
    EXPECT_TRUE(prompt->IsShown());
    EXPECT_EQ(GamePlayController::Empire(engine), nullptr) << "no game before the answer";
    prompt->StartTutorial();
    Run(3.0f);
    GamePlayController* game = GamePlayController::Instance(engine);
    ASSERT_NE(GamePlayController::Empire(engine), nullptr);
    EXPECT_TRUE(game->GameTutorialIsEnabled());
    // Starting the tutorial switches the flag off in the settings, and that is why the second play
    // below is not offered it.
    EXPECT_FALSE(settings->Current.IsTutorialEnabled);

    // The game has to be left before the menu can be used again; the next check makes sure that it
    // is back.
    game->GameExit(false);
    Run(3.0f);
    ASSERT_EQ(ActivePanel(), "MainMenu");
    play();
    EXPECT_FALSE(prompt->IsShown()) << "offered once";
    Run(3.0f);
    ASSERT_NE(GamePlayController::Empire(engine), nullptr);
    EXPECT_FALSE(game->GameTutorialIsEnabled());
}

// The bot between games, with one set: nothing to unlock, and Play of the main menu starts the
// first set.
TEST_F(MenuProgress, TheBotWithNothingToUnlockPlaysFromTheMainMenu) {
    // Fifty stars with a single set: there is plenty to spend and nothing to buy, so all fifty
    // must still be there at the end.
    ASSERT_NO_FATAL_FAILURE(Start(false, 50));
    std::string error;
    std::vector<std::int32_t> unlocked;
    // The bot reports failure by its return value and explains it in the error text; the ids of
    // the sets it unlocked go into the list.
    ASSERT_TRUE(MenuBot(engine).PlayFromProgress(&error, &unlocked)) << error;
    EXPECT_TRUE(unlocked.empty());
    Run(3.0f);
    const EmpireController* empire = GamePlayController::Empire(engine);
    ASSERT_NE(empire, nullptr);
    EXPECT_EQ(empire->VillageSetId(), 0);
    EXPECT_EQ(profiles->ActivePlayerProfile()->Stars(), 50);
}

// With a second set: too few stars leave it locked and the first set is played; enough stars
// buy it through the info window's Unlock, and its Play starts it.
struct UnlockCase {
    // Stars the profile starts with.
    std::int32_t stars;
    // Whether they are expected to be enough for the second set.
    bool unlocks;
};
// Adds the parameter to the fixture in a class of its own, so the plain tests of MenuProgress need
// none.
class MenuProgressBot : public MenuProgress, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(MenuProgressBot, UnlocksWhatItCanAffordAndPlaysTheNewestSet) {
    const UnlockCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start(true, c.stars));
    const GameConfig* config = GameConfig::Instance(engine);
    ASSERT_NE(config, nullptr);
    const std::int32_t price = config->UnlockPrices().Price(1);
    // The expectation is compared with the price in the shipped config: a new price that moves a
    // case to the other side fails here, with a clear message, and not in the checks of the game.
    ASSERT_EQ(c.unlocks, c.stars >= price) << "the cases straddle the shipped price";
    std::string error;
    std::vector<std::int32_t> unlocked;
    ASSERT_TRUE(MenuBot(engine).PlayFromProgress(&error, &unlocked)) << error;
    Run(3.0f);
    const EmpireController* empire = GamePlayController::Empire(engine);
    ASSERT_NE(empire, nullptr);
    Profile& profile = *profiles->ActivePlayerProfile();
    EXPECT_EQ(profile.GetProgress(1)->AllBuildingUnlocked(), c.unlocks);
    EXPECT_EQ(unlocked, c.unlocks ? std::vector<std::int32_t>{1} : std::vector<std::int32_t>{});
    EXPECT_EQ(empire->VillageSetId(), c.unlocks ? 1 : 0);
    // The price is paid once and only on an unlock: 0 and 1 stars stay as they are, while 50
    // become 50 less the price.
    EXPECT_EQ(profile.Stars(), c.stars - (c.unlocks ? price : 0));
}

// No stars, one star and fifty: the first two must fall short of the price and the last must cover
// it.
INSTANTIATE_TEST_SUITE_P(Stars, MenuProgressBot,
                         ::testing::Values(UnlockCase{0, false}, UnlockCase{1, false}, UnlockCase{50, true}));

}  // namespace
}  // namespace rh
