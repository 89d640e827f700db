#include "shell/GameTypes.h"

#include "game/GameEvent.h"
#include "game/GameEventListener.h"
#include "platform/content/ComponentRegistry.h"
#include "shell/TouchFingerSet.h"
#include "shell/TouchFingerTap.h"
#include "shell/TouchFingerUp.h"

namespace rh {

namespace {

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

}  // namespace

void RegisterGameTypes(ComponentRegistry& registry) {
    RegisterEvents(registry);
    RegisterTouchHandlers(registry);
}

}  // namespace rh
