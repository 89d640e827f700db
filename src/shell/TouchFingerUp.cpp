#include "shell/TouchFingerUp.h"

namespace rh {

void TouchFingerUp::OnFinger(const Finger&) { OnFingerUp.Invoke(&Object()); }

}  // namespace rh
