/*
 * Forwards each roller request straight to the gameplay controller given at construction, keeping
 * no roll state of its own.
 */
#include "game/GameRollerHost.h"

#include "game/GamePlayController.h"

namespace rh {

void GameRollerHost::GameSave() { game_->GameSave(); }

bool GameRollerHost::InstantRollEnabled() const { return game_->instantRollEnabled; }

std::optional<std::array<int, 4>> GameRollerHost::ScriptedRoll() const { return game_->ScriptedRoll(); }

void GameRollerHost::ScriptedRollShown() { game_->ScriptedRollShown(); }

}  // namespace rh
