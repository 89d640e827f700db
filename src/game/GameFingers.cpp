/*
 * Joins a game's touch relay to its engine's touch layer and decides, finger by finger, which
 * touches pass.
 */
#include "game/GameFingers.h"

#include "game/EmpireController.h"
#include "game/GamePlayController.h"
#include "platform/input/TouchLayer.h"
#include "platform/scene/Engine.h"
#include "shell/TouchRelay.h"

namespace rh {

void GameFingers::FilterSet() {
    GamePlayController* game = game_;
    // The running empire is looked up for each finger, so an empire spawned later counts without
    // setting the filter again. The lambda holds a raw controller pointer, so FilterClear has to
    // run before the controller goes.
    TouchRelay::Of(game->GetEngine()).SetFilter([game](const Finger& finger) {
        const EmpireController* empire = game->EmpireActive();
        return !finger.isOverGui && empire && empire->Stage() == EmpireStage::EmpireExpanding;
    });
}

void GameFingers::FilterClear() { TouchRelay::Of(game_->GetEngine()).SetFilter({}); }

void GameFingers::Attach() {
    Engine& engine = game_->GetEngine();
    if (auto* touch = engine.GetSystem<TouchLayer>()) TouchRelay::Of(engine).Attach(*touch);
}

void GameFingers::Detach() { TouchRelay::Of(game_->GetEngine()).Detach(); }

}  // namespace rh
