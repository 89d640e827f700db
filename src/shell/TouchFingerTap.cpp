/*
 * Turns a tap on this object's collider into its own event.
 */
#include "shell/TouchFingerTap.h"

#include "game/GamePlayController.h"

#include <vector>

namespace rh {

Signal<const Finger&>& TouchFingerTap::Source() { return GamePlayController::OnFingerTap(); }

void TouchFingerTap::OnFinger(const Finger& finger) {
    Vec2 world;
    std::vector<Collider2D*> hits;
    if (!HitTest(finger, world, hits) || !HitsOwnObject(hits)) return;
    // This object is already among the hits, so a size of 1 means it is alone. Two colliders of
    // this same object count as an overlap too.
    if (IsOverlapBlocked && hits.size() != 1) return;
    OnTapped.Invoke(&Object());
}

}  // namespace rh
