#include "platform/events/GameEvent.h"

#include <algorithm>

#include "platform/events/GameEventListener.h"

namespace rh {

GameEvent::~GameEvent() {
    for (GameEventListener* l : eventListeners_) {
        if (!l) continue;
        --l->eventsHolding_;
        if (l->registeredWith_ == this) l->registeredWith_ = nullptr;
    }
}

void GameEvent::Trigger(SceneObject* sender) {
    // Listeners registered by the responses land beyond `count` and are not called.
    const std::size_t count = eventListeners_.size();
    ++raiseDepth_;
    // Restores the depth and compacts the list even if a response throws.
    struct Guard {
        GameEvent& event;
        ~Guard() {
            if (--event.raiseDepth_ == 0) std::erase(event.eventListeners_, nullptr);
        }
    } guard{*this};
    for (std::size_t i = count; i-- > 0;) {
        // Re-read the slot every time: a response may have emptied it.
        GameEventListener* listener = eventListeners_[i];
        if (listener) listener->OnEventRaised(sender);
    }
}

void GameEvent::RegisterListener(GameEventListener* listener) {
    if (!listener) return;
    // A listener no event holds is not in this list: no search (a panel shown again
    // registers each of its listeners, with scores of listeners on the same event).
    if (listener->eventsHolding_ > 0 && IsRegistered(listener)) return;
    eventListeners_.push_back(listener);
    ++listener->eventsHolding_;
}

void GameEvent::UnregisterListener(GameEventListener* listener) {
    if (!listener) return;
    auto it = std::find(eventListeners_.begin(), eventListeners_.end(), listener);
    if (it == eventListeners_.end()) return;
    --listener->eventsHolding_;
    if (raiseDepth_ > 0)
        *it = nullptr;  // a running raise still walks these positions
    else
        eventListeners_.erase(it);
}

bool GameEvent::IsRegistered(const GameEventListener* listener) const {
    return listener &&
           std::find(eventListeners_.begin(), eventListeners_.end(), listener) != eventListeners_.end();
}

std::size_t GameEvent::ListenerCount() const {
    return static_cast<std::size_t>(std::count_if(eventListeners_.begin(), eventListeners_.end(),
                                                  [](const GameEventListener* l) { return l != nullptr; }));
}

}  // namespace rh
