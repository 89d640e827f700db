#pragma once

#include <cstdint>

namespace rh {

/// The stages every round passes through, in order (re-rolls loop back to PostRoll). Stored
/// as int32.
enum class EmpireStage : std::int32_t {
    PreRoll = 0,                   // each building in turn may use its pre-roll ability
    DiceRollingStart = 1,          // the dice go to the roller; the empire fades out
    DiceRollingWaiting = 2,        // the roller is open
    PostRoll = 3,                  // each building in turn may use its post-roll ability
    InGameDiceRollingStart = 4,    // a post-roll ability asked for a re-roll
    InGameDiceRollingWaiting = 5,  // the roller is open for the re-roll
    TokenSelecting = 6,            // the player selects favor tokens from the table
    TokenClaiming = 7,             // the auto-claimed tokens' popups are shown one by one
    EmpireExpanding = 8,           // the player acts freely until the turn end is confirmed
    Outro = 9,                     // the round's outro, with an optional delay
    RoundEnding = 10,              // the empire fades out until the next round
};

}  // namespace rh
