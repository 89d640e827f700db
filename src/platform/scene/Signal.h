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
        Writable().push_back({nextId_, std::move(handler), std::make_shared<bool>(true)});
        return nextId_++;
    }
    void Disconnect(int id) {
        if (!handlers_) return;
        for (auto& h : *handlers_)
            if (h.id == id) *h.alive = false;
        std::erase_if(Writable(), [id](const auto& h) { return h.id == id; });
    }
    void Emit(Args... args) const {
        // Shared rather than copied: a change made during the call copies the list first
        // (Writable), so an emit without changes costs no copy of the handlers.
        const std::shared_ptr<const std::vector<Entry>> snapshot = handlers_;
        if (!snapshot) return;
        for (const auto& h : *snapshot)
            if (*h.alive) h.handler(args...);
    }
    std::size_t Size() const { return handlers_ ? handlers_->size() : 0; }

private:
    struct Entry {
        int id;
        Handler handler;
        std::shared_ptr<bool> alive;
    };
    /// The list to change: a copy of its own when an emit in progress (or a copy of this
    /// signal) still reads the current one.
    std::vector<Entry>& Writable() {
        if (!handlers_) handlers_ = std::make_shared<std::vector<Entry>>();
        else if (handlers_.use_count() > 1) handlers_ = std::make_shared<std::vector<Entry>>(*handlers_);
        return *handlers_;
    }
    std::shared_ptr<std::vector<Entry>> handlers_;
    int nextId_ = 1;
};

}  // namespace rh
