#pragma once

#include "game/HudHost.h"

namespace rh {

class GamePlayController;

/// The HUD's view of one game: its buttons and counters act on the gameplay controller's
/// running empire. Owned by the gameplay controller, which hands it to its HUD.
class GameHudHost final : public HudHost {
public:
    explicit GameHudHost(GamePlayController& game) : game_(&game) {}

    TreasuryController* ActiveTreasury() override;
    bool IsUndoPossible() const override;
    void CommandUndo() override;
    void RoundNext() override;
    bool GameTurnEndIsActive() const override;
    /// Leaves at once, keeping the save.
    void GameExit() override;
    void TokenPopupShow() override;
    bool IsTokenInteractable() const override;
    std::optional<RoundInfo> CurrentRound() const override;

private:
    GamePlayController* game_;
};

}  // namespace rh
