/*
 * Drives the menus between games by ticking the engine itself and pressing the buttons on screen.
 * EnterMenu goes from loading to the main menu, naming a profile if asked; PlayFromProgress goes
 * from the main menu through the progress window to the next game. Both wait by ticking in fixed
 * steps up to a limit, and report failure through the error text, which must not be null. Pages
 * and windows are checked for being shown before they are used, as they change over several
 * frames.
 */
#include "game/bot/MenuBot.h"

#include "game/ProfileCreatorController.h"
#include "platform/app/AppHost.h"
#include "platform/input/KeyInput.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "shell/FadeImage.h"
#include "shell/MainMenu.h"
#include "shell/MainSceneLoader.h"
#include "shell/PagesSwitcher.h"
#include "shell/PopupsManager.h"
#include "persistence/Profile.h"
#include "progression/ButtonUnlock.h"
#include "progression/ProfileListener.h"
#include "progression/ProgressPage.h"
#include "progression/ProgressWindow.h"
#include "progression/VillageInfoWindow.h"
#include "progression/VillageThumbnail.h"
#include "tutorial/MenuTutorialPrompt.h"

namespace rh {

namespace {

constexpr float kStep = 1.0f / 60.0f;
/// Frames the loading and each panel may take before the bot gives up (a minute of play).
constexpr int kPatienceFrames = 3600;

// Destroyed loaders are skipped, as they would otherwise count as loading for good. With no loader
// left, loading is over.
bool Loading(Engine& engine) {
    for (MainSceneLoader* loader : engine.FindObjectsOfType<MainSceneLoader>(true))
        if (!loader->IsDestroyed() && !loader->Object().IsDestroyed() && !loader->IsLoaded()) return true;
    return false;
}

bool Busy(Engine& engine) {
    const FadeImage* fade = FadeImage::Instance(engine);
    // A fully opaque fade counts as busy even when it is not moving, since the screen is still
    // covered.
    return Loading(engine) || (fade && (fade->IsFading() || fade->IsOpaque()));
}

ProfileCreatorController* NamingPanel(Engine& engine) {
    for (ProfileCreatorController* c : engine.FindObjectsOfType<ProfileCreatorController>())
        if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

bool QuitAsked(Engine& engine) {
    const AppHost* host = engine.GetSystem<AppHost>();
    return host && host->QuitRequested();
}

}  // namespace

bool MenuBot::EnterMenu(const std::string& nick, std::string* error) {
    Engine& engine = *engine_;
    int frames = 0;
    // Either the menu or the naming panel ends the wait. Running out of frames is not reported
    // here: the menu test at the end of the function does that.
    while ((Busy(engine) || (!MainMenu::Shown(engine) && !NamingPanel(engine))) && frames < kPatienceFrames) {
        engine.Tick(kStep);
        ++frames;
        // The comma operator stores the message and then returns false; the other error returns
        // here use the same form.
        if (QuitAsked(engine)) return *error = "the app quit while loading", false;
    }
    if (ProfileCreatorController* naming = NamingPanel(engine)) {
        KeyInput* keys = engine.GetSystem<KeyInput>();
        if (!naming->inputField || !naming->Continue || !keys)
            return *error = "the naming panel has no input, no Continue button, or no keyboard", false;
        // The field needs the focus before the keys are typed, and the tick after them lets the
        // input be handled before Continue is tested.
        naming->inputField->Focus();
        keys->Type(nick);
        engine.Tick(kStep);
        if (!naming->Continue->IsInteractable())
            return *error = "the naming panel does not take the name '" + nick + "'", false;
        naming->Continue->Click();
        for (frames = 0; !MainMenu::Shown(engine) && frames < kPatienceFrames; ++frames) engine.Tick(kStep);
    }
    if (!MainMenu::Shown(engine)) return *error = "the main menu did not show", false;
    return true;
}

namespace {

/// Ticks until the test holds and the screen is still, a minute at most.
template <class Test> bool WaitFor(Engine& engine, Test test) {
    // The test runs before the first tick, so a condition that already holds costs no frame. It is
    // evaluated only on a still screen without a popup, so a test that is always true waits just
    // for that.
    for (int frames = 0; frames < kPatienceFrames; ++frames) {
        if (!Busy(engine) && !PopupsManager::ActivePopupIn(engine) && test()) return true;
        engine.Tick(kStep);
    }
    return false;
}

/// Presses a button a player sees and can press now.
bool Press(Engine& engine, Button* button) {
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
    button->Click();
    // One frame passes after the click so that its effects can begin before the caller looks at
    // the screen.
    engine.Tick(kStep);
    return true;
}

bool Shown(const Component* c) { return c && c->IsActiveAndEnabled(); }

/// The thumbnails of the page shown, in the window's order.
std::vector<VillageThumbnail*> ShownThumbnails(ProgressWindow& window) {
    // Only active pages are searched, so a caller that wants all sets has to turn the pages.
    std::vector<VillageThumbnail*> shown;
    for (ProgressPage* page : window.Pages())
        if (page->Object().ActiveInHierarchy())
            for (VillageThumbnail* t : page->Object().GetComponentsInChildren<VillageThumbnail>())
                if (Shown(t)) shown.push_back(t);
    return shown;
}

bool IsOpen(Engine& engine, std::int32_t villageSetId) {
    Profile* profile = ProfileListener::ActiveProfile(engine);
    const VillageSetProgress* progress = profile ? profile->GetProgress(villageSetId) : nullptr;
    // A missing profile or missing progress counts as locked.
    return progress && progress->AllBuildingUnlocked();
}

}  // namespace

bool MenuBot::PlayFromProgress(std::string* error, std::vector<std::int32_t>* unlocked) {
    Engine& engine = *engine_;
    MainMenu* menu = nullptr;
    // The lambda also stores the menu it finds, so the pointer is set whenever the wait succeeds.
    if (!WaitFor(engine, [&] { return (menu = MainMenu::Shown(engine)) != nullptr; }))
        return *error = "the main menu did not show after the game", false;
    if (!Press(engine, menu->Progress)) return *error = "the main menu's Progress cannot be pressed", false;
    ProgressWindow* window = nullptr;
    if (!WaitFor(engine, [&] { return Shown(window = ProgressWindow::Instance(engine)); }))
        return *error = "the progress window did not show", false;
    VillageInfoWindow* info = window->VillageInfoWindow;
    if (!info) return *error = "the progress window has no village info window", false;

    const auto open = [&](VillageThumbnail* thumbnail) {
        Button* tap = thumbnail->Object().GetComponentInChildren<Button>();
        // The set id is compared as well, because the same info window serves every thumbnail and
        // could still show the set before.
        return Press(engine, tap) && WaitFor(engine, [&] { return Shown(info) && info->ShownSetId() == thumbnail->VillageSetId(); });
    };
    const auto close = [&] {
        Button* back = nullptr;
        for (Button* b : info->Object().GetComponentsInChildren<Button>())
            if (b->Object().Name() == "Close") back = b;
        // Waits until the info window is gone and the progress window is back, so the next
        // thumbnail is not tapped too early.
        return Press(engine, back) && WaitFor(engine, [&] { return !Shown(info) && Shown(window); });
    };

    // Every page, from the first: unlock what the stars buy, and note the last open set.
    std::int32_t newest = -1;
    std::int32_t first = -1;
    PagesSwitcher* pages = window->PagesSwitcher;
    if (pages) pages->PageNumberSet(0);
    for (;;) {
        for (VillageThumbnail* thumbnail : ShownThumbnails(*window)) {
            const std::int32_t id = thumbnail->VillageSetId();
            if (first < 0) first = id;
            if (!IsOpen(engine, id)) {
                if (!open(thumbnail)) return *error = "the info window of set " + std::to_string(id) + " did not show", false;
                Button* unlock = info->ButtonUnlock ? info->ButtonUnlock->Button : nullptr;
                // A button that cannot be pressed is no error: the set stays locked and its window
                // is closed again.
                if (Press(engine, unlock)) {
                    WaitFor(engine, [&] { return true; });
                    if (!IsOpen(engine, id)) return *error = "Unlock did not open set " + std::to_string(id), false;
                    if (unlocked) unlocked->push_back(id);
                }
                if (!close()) return *error = "the info window's Close did not lead back", false;
            }
            // Asked again after the unlock, so a set opened just now can become the newest.
            if (IsOpen(engine, id)) newest = id;
        }
        // The walk ends when the next button cannot be pressed. Without a switcher, the one page
        // shown is all there is.
        if (!pages || !Press(engine, pages->NextButton)) break;
        WaitFor(engine, [] { return true; });
    }

    if (newest >= 0 && newest != first) {
        // The newest open set's Play, from its info window.
        if (pages) pages->PageNumberSet(0);
        for (;;) {
            for (VillageThumbnail* thumbnail : ShownThumbnails(*window))
                if (thumbnail->VillageSetId() == newest) {
                    // The info window has to be open on this set before Play is pressed, since
                    // that button is shared by the sets.
                    if (!open(thumbnail) || !Press(engine, info->PlayButton))
                        return *error = "set " + std::to_string(newest) + "'s Play cannot be pressed", false;
                    return true;
                }
            if (!pages || !Press(engine, pages->NextButton)) break;
            WaitFor(engine, [] { return true; });
        }
        return *error = "set " + std::to_string(newest) + " is not in the progress window", false;
    }
    // Nothing beyond the first set is open: back to the main menu, and its Play.
    Button* back = nullptr;
    for (Button* b : window->Object().GetComponentsInChildren<Button>())
        if (b->Object().Name() == "BackButton") back = b;
    if (!Press(engine, back) || !WaitFor(engine, [&] { return (menu = MainMenu::Shown(engine)) != nullptr; }))
        return *error = "the progress panel's Back did not lead to the main menu", false;
    // Press has ticked one frame by the time it returns, so the prompt is looked for after the
    // click has been handled.
    if (!Press(engine, menu->Play)) return *error = "the main menu's Play cannot be pressed", false;
    // A first play of the tutorial's set offers the tutorial: this player just plays.
    if (MenuTutorialPrompt* prompt = MenuTutorialPrompt::Instance(engine); prompt && prompt->IsShown())
        prompt->StartNoTutorial();
    return true;
}

}  // namespace rh
