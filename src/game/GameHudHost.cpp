/*
 * Answers the HUD by asking the gameplay controller at the moment of each call. It keeps no empire
 * of its own, so a replaced empire is seen at once.
 */
#include "game/GameHudHost.h"

#include "game/EmpireController.h"
#include "game/GamePlayController.h"

namespace rh {

TreasuryController* GameHudHost::ActiveTreasury() {
    EmpireController* empire = game_->EmpireActive();
    return empire ? empire->Treasury : nullptr;
}

bool GameHudHost::IsUndoPossible() const { return game_->GameServices().IsUndoPossible(); }

void GameHudHost::CommandUndo() { game_->GameServices().CommandUndo(); }

void GameHudHost::RoundNext() {
    if (EmpireController* empire = game_->EmpireActive()) empire->RoundNext();
}

bool GameHudHost::GameTurnEndIsActive() const { return game_->GameTurnEndIsActive(); }

// False skips the fade, so GameExit does its leaving work before this call returns.
void GameHudHost::GameExit() { game_->GameExit(false); }

void GameHudHost::TokenPopupShow() { game_->GameServices().TokenPopupShow(); }

bool GameHudHost::IsTokenInteractable() const { return game_->GameServices().IsTokenInteractable(); }

std::optional<HudHost::RoundInfo> GameHudHost::CurrentRound() const {
    const auto& control = game_->Control();
    // Without a running game the HUD gets an empty optional, not a made-up round 0.
    if (!control) return std::nullopt;
    return RoundInfo{control->RoundNumber, game_->RoundsTotal};
}

}  // namespace rh
