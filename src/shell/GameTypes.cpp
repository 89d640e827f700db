/*
 * Binds type, field and method names to C++ members, so that content can create these objects,
 * fill their fields and call their actions by name. RegisterGameTypes is the single entry point
 * and passes one registry through four groups. The quoted names are the contract with the content
 * files: a member can be renamed freely in C++, but changing its text breaks content that uses it.
 */
#include "shell/GameTypes.h"

#include "game/GameEvent.h"
#include "game/GameEventListener.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "shell/AppQuit.h"
#include "shell/CameraOrthoAutoAdjust.h"
#include "shell/CamerasManager.h"
#include "shell/CanvasCameraSetter.h"
#include "shell/StartPanel.h"
#include "shell/TouchFingerSet.h"
#include "shell/TouchFingerTap.h"
#include "shell/TouchFingerUp.h"

namespace rh {

namespace {

// GameEvent is registered as an asset and the listener as a component. The listener's Event field
// says which event it follows, and Response holds what it answers with.
void RegisterEvents(ComponentRegistry& registry) {
    registry.RegisterAsset<GameEvent>("GameEvent").Action("Trigger", &GameEvent::Trigger);
    registry.Register<GameEventListener>("GameEventListener")
        .Field("Event", &GameEventListener::Event)
        .Field("Response", &GameEventListener::Response);
}

void RegisterTouchHandlers(ComponentRegistry& registry) {
    registry.Register<TouchFingerSet>("TouchFingerSet").Field("OnFingerSet", &TouchFingerSet::OnFingerSet);
    registry.Register<TouchFingerTap>("TouchFingerTap")
        .Field("IsOverlapBlocked", &TouchFingerTap::IsOverlapBlocked)
        .Field("OnTapped", &TouchFingerTap::OnTapped);
    registry.Register<TouchFingerUp>("TouchFingerUp").Field("OnFingerUp", &TouchFingerUp::OnFingerUp);
}

// CanvasCameraSetter exposes no fields, yet needs its entry so that content can name the type.
void RegisterWidgets(ComponentRegistry& registry) {
    registry.Register<CameraOrthoAutoAdjust>("CameraOrthoAutoAdjust")
        .Field("ScreenSizeReference", &CameraOrthoAutoAdjust::ScreenSizeReference)
        .Action("Adjust", &CameraOrthoAutoAdjust::Adjust);
    registry.Register<CamerasManager>("CamerasManager")
        .Field("DefaultCanvasCamera", &CamerasManager::DefaultCanvasCamera);
    registry.Register<CanvasCameraSetter>("CanvasCameraSetter");
}

// StartPanel's OnBack is a field that content fills, while Back is an action that content calls.
void RegisterMenus(ComponentRegistry& registry) {
    registry.Register<AppQuit>("AppQuit").Action("Quit", &AppQuit::Quit);
    registry.Register<StartPanel>("StartPanel")
        .Field("Play", &StartPanel::Play)
        .Field("Resume", &StartPanel::Resume)
        .Field("Quit", &StartPanel::Quit)
        .Field("OnBack", &StartPanel::OnBack)
        .Action("Back", &StartPanel::Back);
}

}  // namespace

void RegisterGameTypes(ComponentRegistry& registry) {
    RegisterEvents(registry);
    RegisterTouchHandlers(registry);
    RegisterWidgets(registry);
    RegisterMenus(registry);
}

}  // namespace rh
