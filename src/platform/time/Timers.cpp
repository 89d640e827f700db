/*
 * Keeps delayed calls in a map until their clock reaches the due time, then runs them from Tick. A
 * pass drops entries with dead owners, lists the due ids and sorts them by where in the frame they
 * fell due. It looks each id up again before running it, because callbacks may add or cancel
 * entries meanwhile.
 */
#include "platform/time/Timers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/scene/Engine.h"

namespace rh {

Timers::Timers(Engine& engine) : engine_(engine) {}

double Timers::Now(bool unscaled) const {
    const Time& t = engine_.GetTime();
    return unscaled ? t.unscaledTime : t.time;
}

Timers::Id Timers::Delay(float seconds, std::function<void()> callback, ObjectRef owner, bool unscaled) {
    if (!callback) return kNoTimer;
    if (owner.IsSet() && !owner.Get()) return kNoTimer;
    if (!(seconds > 0.0f)) seconds = 0.0f;  // also catches NaN
    Entry e;
    e.due = Now(unscaled) + static_cast<double>(seconds);
    e.unscaled = unscaled;
    // Noted before owner is moved away; Tick later has to tell "no owner" from "owner gone".
    e.hasOwner = owner.IsSet();
    e.owner = std::move(owner);
    e.callback = std::move(callback);
    const Id id = nextId_++;
    pending_.emplace(id, std::move(e));
    return id;
}

bool Timers::Cancel(Id id) { return pending_.erase(id) != 0; }

void Timers::Tick(Engine& engine) {
    std::erase_if(pending_, [](const auto& kv) { return kv.second.hasOwner && !kv.second.owner.Get(); });

    const Time& t = engine.GetTime();
    // Where, as a fraction 0..1 of this frame, a call's due moment fell; calls that were due
    // before the frame began (added since with a zero delay) count as 0.
    auto fraction = [&t](const Entry& e) {
        const double now = e.unscaled ? t.unscaledTime : t.time;
        const double span = e.unscaled ? t.unscaledDeltaTime : t.deltaTime;
        if (span <= 0.0) return 0.0;
        // With now = 10, span = 0.5 and due = 9.75 this gives 0.5, a value comparable across both
        // clocks.
        return std::clamp((e.due - (now - span)) / span, 0.0, 1.0);
    };

    struct Due {
        double fraction;
        Id id;
    };
    std::vector<Due> due;
    for (const auto& [id, e] : pending_)
        if (e.due <= (e.unscaled ? t.unscaledTime : t.time)) due.push_back({fraction(e), id});
    std::stable_sort(due.begin(), due.end(),
                     [](const Due& a, const Due& b) { return a.fraction < b.fraction; });

    for (const Due& d : due) {
        auto it = pending_.find(d.id);
        if (it == pending_.end()) continue;  // cancelled by an earlier callback
        // Taken out before the call, so the callback outlives its map entry, and cancelling its
        // own id returns false.
        Entry e = std::move(it->second);
        pending_.erase(it);
        if (e.hasOwner && !e.owner.Get()) continue;
        e.callback();
    }
}

}  // namespace rh
