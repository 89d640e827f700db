#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/GameplaySaveData.h"

namespace rh {

/// What a save is checked against: the running game's configuration.
struct GameSaveLimits {
    /// Rounds in a game; a saved round number lies in 0 to RoundsTotal - 1.
    std::int32_t roundsTotal = 0;
    /// Dice of each kind in a game: no saved list holds more.
    std::int32_t resourceDice = 0;
    std::int32_t workerDice = 0;
    /// Whether a village set id names a set the game has; unset, the id is not checked (a game
    /// whose content names no sets).
    std::function<bool(std::int32_t)> villageSetExists;
};

/// The range check of a game save read from a file, before the game takes it. The reader
/// accepts any number for an enumerated or counted field; a stage that names no stage or a
/// round past the last would leave a resumed game stuck or running on for ever, so such a
/// save is refused as a whole, like a file that does not read.
class GameSaveCheck {
public:
    /// Empty when every checked field is in range; otherwise the first fault found, as
    /// "JSON-PATH: reason" (for example "EmpireData.Stage: 77 names no round stage").
    static std::string Fault(const GameplaySaveData& data, const GameSaveLimits& limits);
};

}  // namespace rh
