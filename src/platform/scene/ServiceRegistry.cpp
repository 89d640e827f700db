/*
 * Keeps at most one entry per key in a flat list, where Set adds, replaces or erases it and Get
 * looks it up.
 */
#include "platform/scene/ServiceRegistry.h"

#include <algorithm>

namespace rh {

void ServiceRegistry::Set(const void* key, void* service, ObjectRef guard) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.key == key; });
    if (!service) {
        if (it != entries_.end()) entries_.erase(it);
        return;
    }
    if (it != entries_.end())
        *it = Entry{key, service, std::move(guard)};
    else
        entries_.push_back(Entry{key, service, std::move(guard)});
}

void* ServiceRegistry::Get(const void* key) const {
    // A set guard that no longer resolves hides the service, while its entry still counts in
    // Count.
    for (const Entry& e : entries_)
        if (e.key == key) return e.guard.IsSet() && !e.guard.Get() ? nullptr : e.service;
    return nullptr;
}

std::size_t ServiceRegistry::Count() const { return entries_.size(); }

}  // namespace rh
