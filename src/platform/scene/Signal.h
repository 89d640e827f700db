#pragma once

#include <algorithm>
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
        // Handlers are listed by ascending id (appended as connected, never reordered), so
        // the one to drop is found by a search. It is left in place, dead, and the list is
        // compacted only once the dead outnumber the rest: a panel hidden disconnects its
        // handlers one by one, and erasing each from the middle moved every later handler.
        if (handlers_.use_count() > 1) Writable();  // an emit reads the list: change a copy
        std::vector<Entry>& list = *handlers_;
        const auto it = std::lower_bound(list.begin(), list.end(), id,
                                         [](const Entry& h, int wanted) { return h.id < wanted; });
        if (it == list.end() || it->id != id || !*it->alive) return;
        *it->alive = false;    // an emit in progress skips it through its own snapshot
        it->handler = nullptr;  // what it captured goes now, as when it was erased
        ++dead_;
        if (dead_ > 16 && dead_ * 2 > list.size()) {
            std::erase_if(list, [](const Entry& h) { return !*h.alive; });
            dead_ = 0;
        }
    }
    void Emit(Args... args) const {
        // Shared rather than copied: a change made during the call copies the list first
        // (Writable), so an emit without changes costs no copy of the handlers.
        const std::shared_ptr<const std::vector<Entry>> snapshot = handlers_;
        if (!snapshot) return;
        for (const auto& h : *snapshot)
            if (*h.alive) h.handler(args...);
    }
    /// Connected handlers.
    std::size_t Size() const { return handlers_ ? handlers_->size() - dead_ : 0; }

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
    /// Disconnected handlers still in handlers_, awaiting compaction.
    std::size_t dead_ = 0;
    int nextId_ = 1;
};

}  // namespace rh
