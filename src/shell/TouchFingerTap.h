#pragma once

#include "platform/scene/ActionList.h"
#include "shell/TouchHandler.h"

namespace rh {

/// A tap on a collider of this object raises `OnTapped` (sender: this object). With
/// `IsOverlapBlocked`, a tap is taken only when this object's collider is the one collider at
/// the point, so a tap on stacked elements reaches none of them.
class TouchFingerTap : public TouchHandler {
public:
    bool IsOverlapBlocked = false;
    ActionList OnTapped;

protected:
    Signal<const Finger&>& Source() override;
    void OnFinger(const Finger& finger) override;
};

}  // namespace rh
