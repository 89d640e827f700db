#include "shell/CamerasManager.h"

#include "platform/scene/Engine.h"

namespace rh {

namespace {
CamerasManager* g_instance = nullptr;
}

CamerasManager* CamerasManager::Instance() {
    if (!g_instance && Engine::HasCurrent()) g_instance = Engine::Current().FindObjectOfType<CamerasManager>(true);
    return g_instance;
}

void CamerasManager::Awake() {
    if (!g_instance) g_instance = this;
}

void CamerasManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace rh
