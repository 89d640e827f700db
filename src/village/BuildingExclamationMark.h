#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

namespace rh {

class SceneObject;

/// The mark over a building that can be used now: it bobs Display up and down by
/// AnimAmplitude world units, AnimFrequency half-periods a second, around where Display stood
/// when the mark started. The component sits on the mark object it shows and hides.
class BuildingExclamationMark : public Component {
public:
    float AnimAmplitude = 0.1f;
    float AnimFrequency = 2.0f;
    SceneObject* Display = nullptr;

    void Turn(bool isON);
    float AnimTimer() const { return animTimer_; }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    float animTimer_ = 0.0f;
    Vec3 DisplayPositionDefault;
    bool positionTaken_ = false;
};

}  // namespace rh
