/*
 * Passes each relayed finger lift on to its own listeners, wherever it happened.
 */
#include "shell/TouchFingerUp.h"

#include "game/GamePlayController.h"

namespace rh {

Signal<const Finger&>& TouchFingerUp::Source() { return GamePlayController::OnFingerUp(); }

void TouchFingerUp::OnFinger(const Finger&) { OnFingerUp.Invoke(&Object()); }

}  // namespace rh
