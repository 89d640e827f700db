#pragma once

#include <functional>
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
        listeners_.push_back({nextId_, std::move(callback)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.id == id; });
    }
    void Clear() { listeners_.clear(); }
    bool Empty() const { return listeners_.empty(); }
    std::size_t Size() const { return listeners_.size(); }

    /// Calls every action. A copy is taken first, so an action may change the list.
    void Invoke(const ActionArgs& args = {}) const {
        const auto snapshot = listeners_;
        for (const auto& l : snapshot) l.callback(args);
    }
    void Invoke(SceneObject* sender) const { Invoke(ActionArgs{sender, {}}); }

private:
    struct Listener {
        int id;
        Callback callback;
    };
    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

}  // namespace rh
