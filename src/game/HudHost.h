#pragma once

#include <optional>

namespace rh {

class TreasuryController;

/// What the gameplay HUD needs from the running game. The gameplay controller implements it and
/// hands itself to the HUD with `HudController::SetHost`; tests hand a small host of their own.
/// Keeping the HUD behind this interface means the HUD does not depend on the game controller.
/// With no host set, the HUD shows zeros, its buttons are not interactable and do nothing.
class HudHost {
public:
    virtual ~HudHost() = default;

    /// The treasury of the active empire, or nullptr while no empire is in play.
    virtual TreasuryController* ActiveTreasury() = 0;
    /// Whether the active empire's command stack has a command to undo this round.
    virtual bool IsUndoPossible() const = 0;
    /// Undoes the newest command of the active empire (the undo button).
    virtual void CommandUndo() = 0;
    /// Ends the player's turn: the active empire's `RoundNext` (the turn-end button).
    virtual void RoundNext() = 0;
    /// Whether the turn end may be confirmed now (the game's `GameTurnEndIsActive`).
    virtual bool GameTurnEndIsActive() const = 0;
    /// Leaves the game and keeps its save (the game's `GameExit(false)`; the exit button).
    virtual void GameExit() = 0;
    /// Shows the popup of the claimed favor tokens (the token button).
    virtual void TokenPopupShow() = 0;
    /// Whether a claimed favor token waits to be used (the token button's state).
    virtual bool IsTokenInteractable() const = 0;

    /// The round being played, counted from 0, and the game's number of rounds.
    struct RoundInfo {
        int round = 0;
        int roundsTotal = 0;
    };
    /// The round shown by the HUD; nothing while no game runs.
    virtual std::optional<RoundInfo> CurrentRound() const { return std::nullopt; }
};

}  // namespace rh
