#pragma once

#include "dice/RollerController.h"
#include "game/EmpireController.h"
#include "game/GamePlayController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "shell/FadeImage.h"
#include "shell/GameTypes.h"
#include "shell/Popup.h"
#include "shell/PopupsManager.h"

namespace rh::test {

/// Loads the shipped content as the app does: every engine and game type registered, then the
/// start scene and the game scene built into the engine. Returns the faults (none expected).
inline ContentFaults LoadShippedGame(ComponentRegistry& registry, ContentLoader& content, Engine& engine) {
    ContentFaults faults;
    RegisterEngineTypes(registry);
    RegisterGameTypes(registry);
    content.Load(ROLLHAVEN_TEST_CONTENT, faults);
    content.Templates().LoadScene("Main", engine, &faults);
    content.Templates().LoadScene("Gameplay", engine, &faults);
    return faults;
}

/// Plays on as the player does (closing the roller, answering a popup on the way with yes)
/// until the player can act on the sheet of an empire-expanding stage; false when that takes
/// more than 10 s of game time at 60 frames a second.
inline bool PlayToExpansion(Engine& engine, GamePlayController& game) {
    constexpr float kStep = 1.0f / 60.0f;
    for (int i = 0; i < 600; ++i) {
        EmpireController* empire = GamePlayController::Empire();
        const bool fading = FadeImage::Instance()->IsFading();
        if (empire && empire->Stage() == EmpireStage::EmpireExpanding && !empire->StageIsDone() && !fading)
            return true;
        RollerController* roller = game.RollerController;
        if (roller && roller->ButtonClose && roller->ButtonClose->Object().ActiveInHierarchy() && !fading)
            roller->ButtonClose->Click();
        if (Popup* popup = PopupsManager::ActivePopup();
            popup && popup->IsVisible() && popup->ButtonYes && popup->ButtonYes->Object().ActiveInHierarchy())
            popup->ButtonYes->Click();
        engine.Tick(kStep);
    }
    return false;
}

}  // namespace rh::test
