#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace rh {

/// A code-only event with typed arguments (the touch layer's finger events, widget changes).
/// Connect returns an id for Disconnect. Emit calls a snapshot, so handlers may connect or
/// disconnect during a call; a handler disconnected during an emit is not called by it.
template <class... Args> class Signal {
public:
    using Handler = std::function<void(Args...)>;

    int Connect(Handler handler) {
        handlers_.push_back({nextId_, std::move(handler), std::make_shared<bool>(true)});
        return nextId_++;
    }
    void Disconnect(int id) {
        for (auto& h : handlers_)
            if (h.id == id) *h.alive = false;
        std::erase_if(handlers_, [id](const auto& h) { return h.id == id; });
    }
    void Emit(Args... args) const {
        const auto snapshot = handlers_;
        for (const auto& h : snapshot)
            if (*h.alive) h.handler(args...);
    }
    std::size_t Size() const { return handlers_.size(); }

private:
    struct Entry {
        int id;
        Handler handler;
        std::shared_ptr<bool> alive;
    };
    std::vector<Entry> handlers_;
    int nextId_ = 1;
};

}  // namespace rh
