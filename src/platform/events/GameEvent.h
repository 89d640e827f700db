#pragma once

#include <cstddef>
#include <vector>

#include "platform/assets/Asset.h"

namespace rh {

class GameEventListener;
class SceneObject;

/// A named notification shared by reference between whoever raises it and its listeners.
///
/// Raising is synchronous: Trigger returns once every listener has run, newest registered
/// first. The raise calls only the listeners that were registered when it began.
///
/// Changes to the list during a raise (a response may hide a whole panel of listeners, or
/// raise this event again): a listener unregistered while a raise is running is not called
/// by that raise, whether it was already called or not; its slot is emptied, not erased, so
/// the positions the raise still has to visit stay valid, and the list is compacted when the
/// outermost raise ends. A listener that registers again during the raise goes to the end
/// and is not called by it either.
class GameEvent : public Asset {
public:
    GameEvent() = default;
    /// Forgets every listener, so none of them later unregisters from a dead event.
    ~GameEvent() override;

    /// The sender is the object that raised the event, or nullptr.
    void Trigger(SceneObject* sender = nullptr);
    /// Appends the listener unless it is already registered.
    void RegisterListener(GameEventListener* listener);
    /// Removes the listener if it is registered.
    void UnregisterListener(GameEventListener* listener);

    bool IsRegistered(const GameEventListener* listener) const;
    /// Registered listeners, not counting those removed during a running raise.
    std::size_t ListenerCount() const;

private:
    /// Registration order; nullptr marks a listener removed during a raise.
    std::vector<GameEventListener*> eventListeners_;
    /// Raises of this event running now (a response may raise it again).
    int raiseDepth_ = 0;
};

}  // namespace rh
