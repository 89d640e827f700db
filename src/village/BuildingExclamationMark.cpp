/*
 * Bobs Display on a sine around a position taken once in Start; Update waits for that position,
 * and each enabling restarts the timer.
 */
#include "village/BuildingExclamationMark.h"

#include <cmath>
#include <numbers>

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace rh {

void BuildingExclamationMark::Turn(bool isON) { Object().SetActive(isON); }

void BuildingExclamationMark::Start() {
    if (Display && !positionTaken_) {
        DisplayPositionDefault = Display->WorldPosition();
        positionTaken_ = true;
    }
}

void BuildingExclamationMark::OnEnable() { animTimer_ = 0.0f; }

void BuildingExclamationMark::Update() {
    if (!Display || !positionTaken_) return;
    animTimer_ += GetEngine().GetTime().deltaTime;
    Vec3 p = DisplayPositionDefault;
    // With the default frequency 2 the angle is pi times the seconds: 0.1 up at 0.5 s, back at 1
    // s.
    p.y += AnimAmplitude * std::sin(animTimer_ * AnimFrequency * 0.5f * std::numbers::pi_v<float>);
    Display->SetWorldPosition(p);
}

}  // namespace rh
