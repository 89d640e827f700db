/*
 * Keeps each registry's providers in a vector indexed by process-wide type slot, with count_
 * matching the entries whose service is non-null.
 */
#include "platform/scene/ServiceRegistry.h"

#include <atomic>

namespace rh {

std::size_t detail::NextServiceSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void ServiceRegistry::Set(std::size_t slot, void* service, ObjectRef guard) {
    if (!service) {
        if (slot < entries_.size() && entries_[slot].service) {
            entries_[slot] = Entry{};
            --count_;
        }
        return;
    }
    // Slots may arrive in any order: slot 5 on an empty registry makes six entries, five still
    // null.
    if (slot >= entries_.size()) entries_.resize(slot + 1);
    Entry& e = entries_[slot];
    if (!e.service) ++count_;
    const bool guarded = guard.IsSet();
    e = Entry{service, guarded, std::move(guard)};
}

std::size_t ServiceRegistry::Count() const { return count_; }

}  // namespace rh
