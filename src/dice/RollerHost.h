#pragma once

#include <array>
#include <optional>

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
    /// The faces of the three resource dice and the worker die when the game scripts this
    /// roll (the tutorial game), else nothing: the dice are rolled.
    virtual std::optional<std::array<int, 4>> ScriptedRoll() const = 0;
    /// A scripted roll's faces were set (before the dice are laid out).
    virtual void ScriptedRollShown() = 0;
};

}  // namespace rh
