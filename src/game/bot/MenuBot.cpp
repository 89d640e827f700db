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

namespace rh {

namespace {

constexpr float kStep = 1.0f / 60.0f;
/// Frames the loading and each panel may take before the bot gives up (a minute of play).
constexpr int kPatienceFrames = 3600;

bool Loading(Engine& engine) {
    for (MainSceneLoader* loader : engine.FindObjectsOfType<MainSceneLoader>(true))
        if (!loader->IsDestroyed() && !loader->Object().IsDestroyed() && !loader->IsLoaded()) return true;
    return false;
}

bool Busy(Engine& engine) {
    const FadeImage* fade = FadeImage::Instance(engine);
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
    while ((Busy(engine) || (!MainMenu::Shown(engine) && !NamingPanel(engine))) && frames < kPatienceFrames) {
        engine.Tick(kStep);
        ++frames;
        if (QuitAsked(engine)) return *error = "the app quit while loading", false;
    }
    if (ProfileCreatorController* naming = NamingPanel(engine)) {
        KeyInput* keys = engine.GetSystem<KeyInput>();
        if (!naming->inputField || !naming->Continue || !keys)
            return *error = "the naming panel has no input, no Continue button, or no keyboard", false;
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

}  // namespace rh
