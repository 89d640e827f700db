#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "platform/scene/EngineSystem.h"
#include "platform/scene/ObjectRef.h"

namespace rh {

/// Delayed calls on the frame loop (Timers phase, after the steps).
///
/// A call is due `seconds` after Delay() was called, measured in scaled game time or, with
/// `unscaled`, in real time, both as the engine's clock reads them during the frame of the
/// call. It runs in the first timers pass at which its clock has reached the due time.
/// Within one pass calls run in the order their due moments fell inside the frame (for calls
/// on the same clock: by due time), then in order of arrival.
///
/// Calls added by a callback during a pass run in a later pass at the earliest, even with a
/// zero delay, so a callback that re-arms itself cannot stall the frame. A call may cancel
/// others, including ones due in the same pass, which then do not run.
///
/// A call with an owner is dropped, without running, once its owner is destroyed.
class Timers : public EngineSystem {
public:
    using Id = std::uint64_t;
    /// Never returned by Delay; Cancel(kNoTimer) does nothing.
    static constexpr Id kNoTimer = 0;

    explicit Timers(Engine& engine);

    TickPhase Phase() const override { return TickPhase::Timers; }
    void Tick(Engine& engine) override;

    /// Calls callback after `seconds` (negative or NaN: 0). An empty callback is not stored
    /// and gives kNoTimer. An owner that is already destroyed drops the call at once.
    Id Delay(float seconds, std::function<void()> callback, ObjectRef owner = {}, bool unscaled = false);
    /// Whether a pending call was removed.
    bool Cancel(Id id);
    bool IsPending(Id id) const { return pending_.count(id) != 0; }
    std::size_t PendingCount() const { return pending_.size(); }

private:
    struct Entry {
        double due = 0.0;  // seconds on its clock
        bool unscaled = false;
        bool hasOwner = false;
        ObjectRef owner;
        std::function<void()> callback;
    };

    double Now(bool unscaled) const;

    Engine& engine_;
    // Ordered by id, which is the order of arrival.
    std::map<Id, Entry> pending_;
    Id nextId_ = 1;
};

}  // namespace rh
