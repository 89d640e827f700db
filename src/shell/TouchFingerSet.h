#pragma once

#include "platform/scene/ActionList.h"
#include "shell/TouchHandler.h"

namespace rh {

/// While a finger is down on a collider of this object: `OnFingerSet` every frame, with the
/// finger's world x and y as the two values and this object as the sender.
class TouchFingerSet : public TouchHandler {
public:
    ActionList OnFingerSet;

protected:
    Signal<const Finger&>& Source() override;
    void OnFinger(const Finger& finger) override;
};

}  // namespace rh
