#pragma once

namespace rh {

class EmpireController;
class GamePlayController;

/// The round's stage tables of one empire: what entering each stage does (Enter) and where a
/// finished stage leads (Transition). The empire owns the state (stage, sub-step, done flag,
/// the round's dice and tokens); the machine is a view over it, made for each call, so it
/// holds nothing of its own and the empire stays the one thing that is saved.
///
/// Enter runs inside EmpireController::StageStart after the done flag is cleared and the
/// stage observers have run; it reports whether a stage process is to follow (every stage
/// but the two roller openings, whose end comes from the roller closing). Transition runs
/// when the stage process sees the done flag, saves the game where the table says so, and
/// ends with StageStart of the next (or the same) stage.
class EmpireStageMachine {
public:
    explicit EmpireStageMachine(EmpireController& empire) : empire_(empire) {}

    /// The current stage's entry work; false when no stage process is to be started.
    bool Enter();
    /// The current stage's transition once it is done; starts the next stage.
    void Transition();

private:
    void EnterPreRoll();
    void EnterPostRoll();
    void EnterTokenSelecting(GamePlayController* game);
    void EnterTokenClaiming();

    EmpireController& empire_;
};

}  // namespace rh
