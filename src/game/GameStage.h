#pragma once

#include <cstdint>

namespace rh {

/// The game-level stages. Stored as int32.
enum class GameStage : std::int32_t {
    Init = 0,             // between rounds: the next round is about to start
    EmpireExpanding = 1,  // a round is being played on the empire sheet
    GameSummary = 2,      // the last round has ended; the summary is shown
};

}  // namespace rh
