#pragma once

namespace rh {

/// What the dice roller needs from the running game. The gameplay controller implements it
/// and hands itself to the roller; tests hand a small host of their own. Keeping the roller
/// behind this interface means the dice subsystem does not depend on the game controller.
class RollerHost {
public:
    virtual ~RollerHost() = default;

    /// Write the running game to the save file (after the dice results are read).
    virtual void GameSave() = 0;
    /// The player's instant-roll setting: dice are drawn at once and shown lying.
    virtual bool InstantRollEnabled() const = 0;
    /// Whether the running game is the tutorial game and the tutorial hasn't finished.
    virtual bool GameTutorialIsEnabled() const = 0;
    /// The tutorial's current step id, -1 before the first step.
    virtual int GameTutorialCurrentStep() const = 0;
    /// Asks the tutorial to advance to stepId; whether it did.
    virtual bool GameTutorialStep(int stepId) = 0;
};

}  // namespace rh
