#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

namespace rh {

/// Spins its object every frame: by `localRotationSpeed` about its own axes and by
/// `worldRotationSpeed` about the world's (each in degrees per second, as Euler angles; a
/// zero vector does nothing), on scaled time or, with `unscaledTime`, on real time.
///
/// `executeInEditMode` is kept for content written for an editor preview; this engine has no
/// edit mode, so the rotator turns only while the game runs either way.
class MyRotator : public Component {
public:
    Vec3 localRotationSpeed;
    Vec3 worldRotationSpeed;
    bool executeInEditMode = false;
    bool unscaledTime = false;

protected:
    void Update() override;
};

}  // namespace rh
