#include "game/GameRollerHost.h"

#include "game/GamePlayController.h"

namespace rh {

void GameRollerHost::GameSave() { game_->GameSave(); }

bool GameRollerHost::InstantRollEnabled() const { return game_->instantRollEnabled; }

bool GameRollerHost::GameTutorialIsEnabled() const { return game_->GameTutorialIsEnabled(); }

int GameRollerHost::GameTutorialCurrentStep() const { return game_->GameTutorialCurrentStep(); }

bool GameRollerHost::GameTutorialStep(int stepId) { return game_->GameTutorialStep(stepId); }

}  // namespace rh
