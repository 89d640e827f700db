#pragma once

#include "platform/scene/ActionList.h"
#include "platform/scene/Component.h"

namespace rh {

class GameEvent;

/// Runs `Response` each time `Event` is raised, while the component is enabled and its
/// object active in the hierarchy; a disabled listener (or one on a hidden object) is not
/// registered and receives nothing.
class GameEventListener : public Component {
public:
    ~GameEventListener() override;

    /// Set from the scene or template. Changing it while enabled takes effect at the next
    /// enable; the listener always unregisters from the event it registered with.
    GameEvent* Event = nullptr;
    /// Invoked with the sender of the raise.
    ActionList Response;

    virtual void OnEventRaised(SceneObject* sender);

    /// The event this listener is registered with now, or nullptr.
    GameEvent* RegisteredWith() const { return registeredWith_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class GameEvent;
    void Unregister();

    GameEvent* registeredWith_ = nullptr;
    /// How many events' lists hold this listener (kept by GameEvent): at 0 a registration
    /// needs no search for a duplicate.
    int eventsHolding_ = 0;
};

}  // namespace rh
