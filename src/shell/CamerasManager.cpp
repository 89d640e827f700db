/*
 * Publishes the scene's cameras manager as an engine service from Awake until OnDestroy.
 */
#include "shell/CamerasManager.h"

#include "platform/scene/SceneService.h"

namespace rh {

CamerasManager* CamerasManager::Instance(Engine& engine) { return SceneService<CamerasManager>(engine); }

void CamerasManager::Awake() {
    // The first manager to awake keeps the service; a later one does not replace it.
    if (!GetEngine().Services().Find<CamerasManager>()) GetEngine().Services().Provide<CamerasManager>(this, Object().Ref());
}

void CamerasManager::OnDestroy() {
    GetEngine().Services().Withdraw<CamerasManager>(this);
}

}  // namespace rh
