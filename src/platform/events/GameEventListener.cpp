/*
 * Joins the event on enable, leaves it on disable or destruction, and forwards each raise to
 * Response.
 */
#include "platform/events/GameEventListener.h"

#include "platform/events/GameEvent.h"

namespace rh {

GameEventListener::~GameEventListener() { Unregister(); }

void GameEventListener::OnEventRaised(SceneObject* sender) { Response.Invoke(sender); }

void GameEventListener::OnEnable() {
    if (!Event) return;
    Event->RegisterListener(this);
    // Unregister goes by this pointer, not by Event, which may have been reassigned meanwhile.
    registeredWith_ = Event;
}

void GameEventListener::OnDisable() { Unregister(); }

void GameEventListener::Unregister() {
    if (!registeredWith_) return;
    GameEvent* event = registeredWith_;
    registeredWith_ = nullptr;
    event->UnregisterListener(this);
}

}  // namespace rh
