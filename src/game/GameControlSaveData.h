#pragma once

#include <cstdint>

#include "game/GameStage.h"

namespace rh {

/// The game's round and stage in the game save. The stage's done flag is not saved: a resumed
/// stage starts over.
struct GameControlSaveData {
    static constexpr const char* kTypeName = "GameControlSaveData";

    /// The current round, 0 for the first.
    std::int32_t RoundNumber = 0;
    rh::GameStage GameStage = rh::GameStage::Init;

    template <class V>
    void Fields(V& v) {
        v("RoundNumber", RoundNumber);
        v("GameStage", GameStage);
    }
};

}  // namespace rh
