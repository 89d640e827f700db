/*
 * Ties a handler to its finger event while it is enabled and offers derived classes the hit tests.
 * A derived class names the event in Source and reacts in OnFinger, where HitTest supplies the
 * list that HitsOwnObject searches.
 */
#include "shell/TouchHandler.h"

#include <algorithm>

#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"

namespace rh {

// Source must return the same signal here and in OnDisable, or the disconnect would miss this
// connection.
void TouchHandler::OnEnable() {
    connection_ = Source().Connect([this](const Finger& finger) {
        if (!finger.isOverGui) OnFinger(finger);
    });
}

void TouchHandler::OnDisable() {
    Source().Disconnect(connection_);
    connection_ = 0;
}

bool TouchHandler::HitTest(const Finger& finger, Vec2& worldPoint, std::vector<Collider2D*>& hits) const {
    // Cleared first so that old hits do not survive the return without a camera; worldPoint is
    // then left unchanged.
    hits.clear();
    const Camera* camera = Camera::FindFor(Object());
    if (!camera) return false;
    worldPoint = camera->ScreenToWorld(finger.screenPosition).XY();
    hits = Physics2D::OverlapPointAll(GetEngine(), worldPoint, Physics2D::kTouchLayers);
    return true;
}

bool TouchHandler::HitsOwnObject(const std::vector<Collider2D*>& hits) const {
    // Compares objects by address: several colliders on this object all count, one on a child
    // object does not.
    return std::any_of(hits.begin(), hits.end(),
                       [this](const Collider2D* c) { return &c->Object() == &Object(); });
}

}  // namespace rh
