#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "dice/Dice.h"
#include "dice/RollerControllerStage.h"

namespace rh {

/// The dice roller's record in the game save (the DiceRollerData branch).
struct DiceRollerSaveData {
    static constexpr const char* kTypeName = "DiceRollerSaveData";

    RollerControllerStage Stage = RollerControllerStage::PreRoll;
    std::int32_t RollingAttemptsLeft = 0;
    /// The dice in the roller, each stored with its kind; empty when created.
    std::vector<std::unique_ptr<rh::Dice>> Dice;

    template <class V>
    void Fields(V& v) {
        v("Stage", Stage);
        v("RollingAttemptsLeft", RollingAttemptsLeft);
        v("Dice", Dice);
    }
};

}  // namespace rh
