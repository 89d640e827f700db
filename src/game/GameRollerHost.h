#pragma once

#include "dice/RollerHost.h"

namespace rh {

class GamePlayController;

/// The dice roller's view of one game: a roll saves the gameplay controller's game and asks
/// it for the instant-roll setting and the tutorial's scripted rolls. Owned by the gameplay controller, which
/// hands it to its roller.
class GameRollerHost final : public RollerHost {
public:
    explicit GameRollerHost(GamePlayController& game) : game_(&game) {}

    void GameSave() override;
    bool InstantRollEnabled() const override;
    std::optional<std::array<int, 4>> ScriptedRoll() const override;
    void ScriptedRollShown() override;

private:
    GamePlayController* game_;
};

}  // namespace rh
