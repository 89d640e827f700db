#pragma once

#include "platform/scene/ActionList.h"
#include "shell/TouchHandler.h"

namespace rh {

/// Every finger lifted anywhere raises `OnFingerUp` (sender: this object); no position test,
/// no camera needed: it ends drags that started on this object.
class TouchFingerUp : public TouchHandler {
public:
    ActionList OnFingerUp;

protected:
    Signal<const Finger&>& Source(TouchLayer& touch) override { return touch.OnFingerUp; }
    void OnFinger(const Finger& finger) override;
};

}  // namespace rh
