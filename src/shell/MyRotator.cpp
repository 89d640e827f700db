#include "shell/MyRotator.h"

#include "platform/scene/Engine.h"

namespace rh {

namespace {
bool IsZero(const Vec3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }
}  // namespace

void MyRotator::Update() {
    const Time& time = GetEngine().GetTime();
    const float dt = unscaledTime ? time.unscaledDeltaTime : time.deltaTime;
    if (dt == 0.0f) return;
    SceneObject& o = Object();
    if (!IsZero(localRotationSpeed)) {
        const Vec3 a = localRotationSpeed * dt;
        o.localRotation = (o.localRotation * Quat::Euler(a.x, a.y, a.z)).Normalized();
    }
    if (!IsZero(worldRotationSpeed)) {
        // A turn about the world's axes, written into the local rotation through the parent's:
        // local' = parent^-1 * turn * parent * local.
        const Vec3 a = worldRotationSpeed * dt;
        const Quat parent = o.Parent() ? o.Parent()->WorldRotation() : Quat::Identity();
        o.localRotation =
            (parent.Conjugate() * Quat::Euler(a.x, a.y, a.z) * parent * o.localRotation).Normalized();
    }
}

}  // namespace rh
