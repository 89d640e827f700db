#pragma once

#include <vector>

#include "platform/input/TouchLayer.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace rh {

class Collider2D;

/// Base of the components that turn one finger event on the sheet into an event of their own
/// object. Listens while enabled to the gameplay controller's relay of the touch layer, which
/// passes on only fingers that are not over the UI while the empire is expanding; a finger
/// over the UI is ignored here too, so a tap on a popup or the HUD never reaches the sheet.
class TouchHandler : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The relayed event this handler follows.
    virtual Signal<const Finger&>& Source() = 0;
    virtual void OnFinger(const Finger& finger) = 0;

    /// The finger's world point through the camera that sees this object, and every collider
    /// there on the touch layers (all but layer 2). False, with nothing found, without a camera.
    bool HitTest(const Finger& finger, Vec2& worldPoint, std::vector<Collider2D*>& hits) const;
    /// Whether one of the colliders is on this handler's own object.
    bool HitsOwnObject(const std::vector<Collider2D*>& hits) const;

private:
    int connection_ = 0;
};

}  // namespace rh
