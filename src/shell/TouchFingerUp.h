#pragma once

#include "platform/scene/ActionList.h"
#include "shell/TouchHandler.h"

namespace rh {

/// Every finger lifted anywhere on the sheet raises `OnFingerUp` (sender: this object); no
/// position test, no camera needed: it ends drags that started on this object. A finger
/// lifted over the UI is not heard: a drag that ends there is left to its owner, which sees
/// the touch layer forget the finger.
class TouchFingerUp : public TouchHandler {
public:
    ActionList OnFingerUp;

protected:
    Signal<const Finger&>& Source() override;
    void OnFinger(const Finger& finger) override;
};

}  // namespace rh
