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
#include "game/GameTypes.h"
#include "shell/Popup.h"
#include "shell/ItemsSelector.h"
#include "shell/ItemsSelectorMulti.h"
#include "shell/PopupsManager.h"
#include "shell/SelectableItem.h"
#include "platform/ui/Toggle.h"
#include "tokens/TokenPopup.h"
#include "tokens/TokensSelectingPopup.h"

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

/// Answers the token selection as a player who takes the first tokens offered: true when it
/// was open and answered.
inline bool TakeFirstTokens(Popup* popup) {
    auto* selection = dynamic_cast<TokensSelectingPopup*>(popup);
    if (!selection || !selection->IsVisible() || !selection->ButtonClose) return false;
    std::vector<SelectableItem*> items;
    if (selection->IsMulti() && selection->TokensSelectorMulti) items = selection->TokensSelectorMulti->ItemsAll();
    if (!selection->IsMulti() && selection->TokensSelector) items = selection->TokensSelector->Items();
    const auto wanted = static_cast<std::size_t>(selection->TokensToSelect());
    for (std::size_t k = 0; k < items.size() && k < wanted; ++k)
        if (items[k]->Toggle) items[k]->Toggle->SetIsOn(true);
    selection->ButtonClose->Click();
    return true;
}

/// Claims an auto-use token whose popup is open (the claiming stage): true when it did.
inline bool ClaimShownToken(Popup* popup) {
    auto* token = dynamic_cast<TokenPopup*>(popup);
    if (!token || !token->IsVisible() || !token->ButtonOK || !token->ButtonOK->IsInteractable()) return false;
    token->ButtonOK->Click();
    return true;
}

/// Plays on as the player does (closing the roller, taking the first favor tokens offered and
/// claiming the auto-use ones, answering a popup on the way with yes) until the player can act
/// on the sheet of an empire-expanding stage; false when that takes more than 10 s of game
/// time at 60 frames a second.
inline bool PlayToExpansion(Engine& engine, GamePlayController& game) {
    constexpr float kStep = 1.0f / 60.0f;
    for (int i = 0; i < 600; ++i) {
        EmpireController* empire = GamePlayController::Empire(engine);
        const bool fading = FadeImage::Instance(engine)->IsFading();
        if (empire && empire->Stage() == EmpireStage::EmpireExpanding && !empire->StageIsDone() && !fading)
            return true;
        RollerController* roller = game.RollerController;
        if (roller && roller->ButtonClose && roller->ButtonClose->Object().ActiveInHierarchy() && !fading)
            roller->ButtonClose->Click();
        Popup* popup = PopupsManager::ActivePopupIn(engine);
        if (!TakeFirstTokens(popup) && !ClaimShownToken(popup) && popup && popup->IsVisible() && popup->ButtonYes &&
            popup->ButtonYes->Object().ActiveInHierarchy())
            popup->ButtonYes->Click();
        engine.Tick(kStep);
    }
    return false;
}

}  // namespace rh::test
