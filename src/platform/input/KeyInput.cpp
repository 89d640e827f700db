/*
 * Feeding calls only append to queues; Tick replays the events in arrival order into the per-frame
 * down and up lists and the lasting held list, which the getters search. Typed text has its own
 * queue, so its order relative to the keys is not kept.
 */
#include "platform/input/KeyInput.h"

#include <algorithm>

namespace rh {

namespace {
bool Has(const std::vector<KeyCode>& keys, KeyCode key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }
}  // namespace

void KeyInput::Press(KeyCode key) { queued_.push_back({Event::Kind::Down, key}); }
void KeyInput::Release(KeyCode key) { queued_.push_back({Event::Kind::Up, key}); }
void KeyInput::Type(const std::string& utf8) { queuedText_ += utf8; }
void KeyInput::FocusChanged(bool focused) { queued_.push_back({Event::Kind::Focus, KeyCode::None, focused}); }

void KeyInput::Tick(Engine&) {
    down_.clear();
    up_.clear();
    typed_.swap(queuedText_);
    queuedText_.clear();
    // Taken out before the loop, so an event fed by a focus handler waits for the next Tick.
    const std::vector<Event> events = std::move(queued_);
    queued_.clear();
    for (const Event& e : events) {
        switch (e.kind) {
            case Event::Kind::Down:
                // A repeated Down adds no second held entry but still counts as a down this frame.
                if (!Has(held_, e.key)) held_.push_back(e.key);
                down_.push_back(e.key);
                break;
            case Event::Kind::Up:
                std::erase(held_, e.key);
                up_.push_back(e.key);
                break;
            case Event::Kind::Focus:
                // Gaining the focus empties the list too, not just losing it.
                held_.clear();
                OnFocusChanged.Emit(e.focused);
                break;
        }
    }
}

bool KeyInput::GetKeyDown(KeyCode key) const { return Has(down_, key); }
bool KeyInput::GetKeyUp(KeyCode key) const { return Has(up_, key); }
void KeyInput::Consume(KeyCode key) { std::erase(down_, key); }

bool KeyInput::IsHeld(KeyCode key) const { return Has(held_, key); }

}  // namespace rh
