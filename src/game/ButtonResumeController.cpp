/*
 * Ties the resume button's visibility to the save manager's answer, asked again at each enable and
 * each outside Refresh.
 */
#include "game/ButtonResumeController.h"

#include "persistence/GameSaveManager.h"
#include "platform/scene/SceneObject.h"

namespace rh {

void ButtonResumeController::Refresh() {
    SceneObject& target = ResumeButton ? *ResumeButton : Object();
    target.SetActive(GameSaveManager::Of(GetEngine()).GameSavedExists());
}

void ButtonResumeController::OnEnable() { Refresh(); }

}  // namespace rh
