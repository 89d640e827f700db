/*
 * Builds a small scene around the prompt, drives it through its public calls and checks what each
 * answer leaves behind: the panel's visibility, the plays recorded through the callback and the
 * tutorial flag. Each case makes its own scene, so a flag turned off in one cannot reach the next.
 * The flag is checked both in memory and through a second settings object on the same store.
 */
#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

#include "persistence/AppSettings.h"
#include "platform/scene/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/TempFolder.h"
#include "tutorial/MenuTutorialPrompt.h"
#include "tutorial/TutorialController.h"

namespace rh {
namespace {

/// The prompt over a menu panel, the tutorial's set 2, the settings in a store on disk.
struct PromptScene {
    test::TempFolder folder;
    // Members are built in declaration order: the store needs the folder's path, and the settings
    // need the store's address.
    KeyValueStore store{folder.Path()};
    AppSettings settings{&store};
    Engine engine;
    MenuTutorialPrompt* prompt = nullptr;
    SceneObject* panel = nullptr;
    SceneObject* menu = nullptr;
    std::vector<std::tuple<std::int32_t, bool>> played;

    PromptScene() {
        settings.Start();
        engine.Services().Provide<AppSettings>(&settings);
        engine.CreateObject("Tutorial").AddComponent<TutorialController>().TutorialSetId = 2;
        SceneObject& root = engine.CreateObject("Prompt");
        // The root stays inactive until the panel, menu and callback are set, so the prompt is
        // fully wired when line-up ends with its activation.
        root.SetActive(false);
        prompt = &root.AddComponent<MenuTutorialPrompt>();
        panel = &engine.CreateObject("Panel", &root);
        menu = &engine.CreateObject("Menu");
        // Hidden first, so that finding it active after Back proves that Back showed it.
        menu->SetActive(false);
        prompt->TutorialPromptPanel = panel;
        prompt->BackToMenu = menu;
        prompt->onPlay = [this](std::int32_t set, bool tutorial, MyTweenColor*) { played.emplace_back(set, tutorial); };
        root.SetActive(true);
    }
    /// The tutorial flag as stored, read back from the store.
    bool StoredFlag() {
        // A second instance loads from the store, so a flag changed only in the memory of
        // `settings` would not pass.
        AppSettings again(&store);
        again.Start();
        return again.Current.IsTutorialEnabled;
    }
};

TEST(MenuTutorialPrompt, OffersTheTutorialOnlyForItsSetWhileTheFlagIsOn) {
    PromptScene s;
    EXPECT_FALSE(s.panel->ActiveSelf()) << "hidden at start";
    EXPECT_TRUE(s.prompt->Offers(2));
    EXPECT_FALSE(s.prompt->Offers(0));
    s.settings.TutorialDisable();
    EXPECT_FALSE(s.prompt->Offers(2));
}

// Either answer turns the flag off, saved, so the offer is made once; one answer per showing.
TEST(MenuTutorialPrompt, EachAnswerStartsItsGameAndTurnsTheOfferOff) {
    // Each answer needs a new scene, since the first one leaves the offer off.
    for (bool tutorial : {true, false}) {
        PromptScene s;
        s.prompt->Show(2);
        ASSERT_TRUE(s.prompt->IsShown());
        if (tutorial) s.prompt->StartTutorial();
        else s.prompt->StartNoTutorial();
        EXPECT_EQ(s.played, (std::vector<std::tuple<std::int32_t, bool>>{{2, tutorial}}));
        EXPECT_FALSE(s.prompt->IsShown());
        EXPECT_FALSE(s.settings.Current.IsTutorialEnabled);
        EXPECT_FALSE(s.StoredFlag());
        EXPECT_FALSE(s.prompt->Offers(2));
        s.prompt->StartTutorial();
        EXPECT_EQ(s.played.size(), 1u) << "a hidden prompt answers nothing";
    }
}

TEST(MenuTutorialPrompt, BackReturnsToTheMenuWithoutPlaying) {
    PromptScene s;
    s.prompt->Show(2);
    s.prompt->Back();
    EXPECT_FALSE(s.prompt->IsShown());
    EXPECT_TRUE(s.menu->ActiveSelf());
    EXPECT_TRUE(s.played.empty());
    EXPECT_TRUE(s.settings.Current.IsTutorialEnabled) << "the offer stands";
}

}  // namespace
}  // namespace rh
