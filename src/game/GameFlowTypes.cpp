#include "game/GameFlowTypes.h"

#include "game/GameEvent.h"
#include "game/GameEventListener.h"
#include "game/GamePlayMofifiersController.h"
#include "platform/content/ComponentRegistry.h"

namespace rh {

void RegisterGameFlowTypes(ComponentRegistry& registry) {
    registry.RegisterAsset<GameEvent>("GameEvent").Action("Trigger", &GameEvent::Trigger);
    registry.Register<GameEventListener>("GameEventListener")
        .Field("Event", &GameEventListener::Event)
        .Field("Response", &GameEventListener::Response);
    // Its list starts empty and is changed only by play; content just places it on the empire.
    registry.Register<GamePlayMofifiersController>("GamePlayMofifiersController");
}

}  // namespace rh
