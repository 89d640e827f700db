#include "shell/TouchFingerTap.h"

#include <vector>

namespace rh {

void TouchFingerTap::OnFinger(const Finger& finger) {
    Vec2 world;
    std::vector<Collider2D*> hits;
    if (!HitTest(finger, world, hits) || !HitsOwnObject(hits)) return;
    if (IsOverlapBlocked && hits.size() != 1) return;
    OnTapped.Invoke(&Object());
}

}  // namespace rh
