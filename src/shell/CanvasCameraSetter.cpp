/*
 * Hands the canvas its camera once, on awaking; a later change of DefaultCanvasCamera does not
 * reach a canvas already set.
 */
#include "shell/CanvasCameraSetter.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "shell/CamerasManager.h"

namespace rh {

void CanvasCameraSetter::Awake() {
    Canvas* canvas = Object().GetComponent<Canvas>();
    CamerasManager* manager = CamerasManager::Instance(GetEngine());
    if (canvas && manager) canvas->worldCamera = manager->DefaultCanvasCamera;
}

}  // namespace rh
