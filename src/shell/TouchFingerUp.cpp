#include "shell/TouchFingerUp.h"

#include "shell/TouchRelay.h"

namespace rh {

Signal<const Finger&>& TouchFingerUp::Source() { return TouchRelay::Of(GetEngine()).OnFingerUp; }

void TouchFingerUp::OnFinger(const Finger&) { OnFingerUp.Invoke(&Object()); }

}  // namespace rh
