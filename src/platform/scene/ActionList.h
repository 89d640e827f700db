#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/math/Vec2.h"

namespace rh {

class SceneObject;

/// What an action receives: the sender (an event's raiser), and values some callers pass
/// (a finger's world position, a toggle's state as 0/1).
struct ActionArgs {
    SceneObject* sender = nullptr;
    std::vector<float> values;
};

/// A configurable list of actions: an event listener's Response, a button's click, a touch
/// handler's OnTapped. Content binds entries through the component registry; code adds
/// callbacks with AddListener. Invoke calls them in the order added.
class ActionList {
public:
    using Callback = std::function<void(const ActionArgs&)>;

    /// Returns an id for RemoveListener.
    int AddListener(Callback callback) {
        Writable().push_back({nextId_, std::move(callback)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        if (!listeners_) return;
        std::erase_if(Writable(), [id](const auto& l) { return l.id == id; });
    }
    void Clear() { listeners_.reset(); }
    bool Empty() const { return Size() == 0; }
    std::size_t Size() const { return listeners_ ? listeners_->size() : 0; }

    /// Calls every action, in the list as it was when the call began: an action may change the
    /// list (or clear it) without changing who this call reaches.
    void Invoke(const ActionArgs& args = {}) const {
        // Shared rather than copied: a change made during the call copies the list first
        // (Writable), so the common call without changes costs no copy of the callbacks.
        const std::shared_ptr<const std::vector<Listener>> snapshot = listeners_;
        if (!snapshot) return;
        for (const auto& l : *snapshot) l.callback(args);
    }
    void Invoke(SceneObject* sender) const { Invoke(ActionArgs{sender, {}}); }

private:
    struct Listener {
        int id;
        Callback callback;
    };
    /// The list to change: a copy of its own when a call in progress (or a copy of this
    /// ActionList) still reads the current one.
    std::vector<Listener>& Writable() {
        if (!listeners_) listeners_ = std::make_shared<std::vector<Listener>>();
        else if (listeners_.use_count() > 1) listeners_ = std::make_shared<std::vector<Listener>>(*listeners_);
        return *listeners_;
    }
    std::shared_ptr<std::vector<Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace rh
