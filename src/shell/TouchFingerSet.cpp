/*
 * Reports where a held finger touches this object, in world coordinates.
 */
#include "shell/TouchFingerSet.h"

#include "game/GamePlayController.h"

#include <vector>

namespace rh {

Signal<const Finger&>& TouchFingerSet::Source() { return GamePlayController::OnFingerSet(); }

void TouchFingerSet::OnFinger(const Finger& finger) {
    Vec2 world;
    std::vector<Collider2D*> hits;
    // The order matters: HitTest fills hits, which HitsOwnObject then searches.
    if (!HitTest(finger, world, hits) || !HitsOwnObject(hits)) return;
    // A finger at world (2, 3) sends the values 2 and 3.
    OnFingerSet.Invoke(ActionArgs{&Object(), {world.x, world.y}});
}

}  // namespace rh
