/*
 * Passes four finger signals of a touch layer on as the relay's own, gated by one filter. Attach
 * connects a handler to each of them and keeps the returned ids for Detach. An event then goes
 * through Relay, which asks the filter at that moment, so a filter set after Attach takes effect
 * at the next event.
 */
#include "shell/TouchRelay.h"

#include "platform/input/TouchLayer.h"
#include "platform/scene/Engine.h"

namespace rh {

TouchRelay& TouchRelay::Of(Engine& engine) { return engine.Services().Owned<TouchRelay>(); }

void TouchRelay::Attach(TouchLayer& layer) {
    // Without this the old layer's handlers, which capture this relay, would go on delivering
    // beside the new ones.
    Detach();
    layer_ = &layer;
    connections_ = {
        layer.OnFingerDown.Connect([this](const Finger& f) { Relay(OnFingerDown, f); }),
        layer.OnFingerSet.Connect([this](const Finger& f) { Relay(OnFingerSet, f); }),
        layer.OnFingerUp.Connect([this](const Finger& f) { Relay(OnFingerUp, f); }),
        layer.OnFingerTap.Connect([this](const Finger& f) { Relay(OnFingerTap, f); }),
    };
}

void TouchRelay::Detach() {
    // The ids are matched by position, so the order below must stay that of the list in Attach.
    if (layer_ && connections_.size() == 4) {
        layer_->OnFingerDown.Disconnect(connections_[0]);
        layer_->OnFingerSet.Disconnect(connections_[1]);
        layer_->OnFingerUp.Disconnect(connections_[2]);
        layer_->OnFingerTap.Disconnect(connections_[3]);
    }
    layer_ = nullptr;
    connections_.clear();
}

void TouchRelay::Relay(Signal<const Finger&>& target, const Finger& finger) const {
    if (passes_ && passes_(finger)) target.Emit(finger);
}

}  // namespace rh
