#include "shell/TouchFingerTap.h"

#include "shell/TouchRelay.h"

#include <vector>

namespace rh {

Signal<const Finger&>& TouchFingerTap::Source() { return TouchRelay::Of(GetEngine()).OnFingerTap; }

void TouchFingerTap::OnFinger(const Finger& finger) {
    Vec2 world;
    std::vector<Collider2D*> hits;
    if (!HitTest(finger, world, hits) || !HitsOwnObject(hits)) return;
    if (IsOverlapBlocked && hits.size() != 1) return;
    OnTapped.Invoke(&Object());
}

}  // namespace rh
