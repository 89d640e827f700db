#include "persistence/GameSaveFrameEnd.h"

#include "persistence/GameSaveManager.h"
#include "platform/scene/Engine.h"

namespace rh {

void GameSaveFrameEnd::Tick(Engine& engine) {
    // Looked up each frame: the service may come and go while the engine lives.
    if (GameSaveManager* saves = engine.Services().Find<GameSaveManager>()) saves->FrameEnd();
}

}  // namespace rh
