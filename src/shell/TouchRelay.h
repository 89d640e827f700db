#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Signal.h"

namespace rh {

class Engine;
class TouchLayer;
struct Finger;

/// The sheet's finger events: the engine's touch layer passed on only while the owner's filter
/// lets a finger through (for the game: not over the UI, an empire in its expanding stage).
/// One per game, owned by its engine's services (Of), so a listener may connect before the
/// gameplay flow that attaches and filters it has awoken; the sheet's elements listen here
/// rather than to the raw touch layer.
class TouchRelay {
public:
    /// The engine's relay (made on first use).
    static TouchRelay& Of(Engine& engine);

    TouchRelay() = default;
    TouchRelay(const TouchRelay&) = delete;
    TouchRelay& operator=(const TouchRelay&) = delete;
    ~TouchRelay() { Detach(); }

    Signal<const Finger&> OnFingerDown;
    Signal<const Finger&> OnFingerSet;
    Signal<const Finger&> OnFingerUp;
    Signal<const Finger&> OnFingerTap;

    /// Which fingers pass; none without a filter.
    void SetFilter(std::function<bool(const Finger&)> passes) { passes_ = std::move(passes); }
    /// Listens to the layer (a second Attach moves to the new one); Detach stops.
    void Attach(TouchLayer& layer);
    void Detach();

private:
    void Relay(Signal<const Finger&>& target, const Finger& finger) const;

    std::function<bool(const Finger&)> passes_;
    TouchLayer* layer_ = nullptr;
    std::vector<int> connections_;
};

}  // namespace rh
