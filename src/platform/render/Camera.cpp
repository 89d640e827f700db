/*
 * Converts between screen pixels and world units about the camera object's position, and picks
 * cameras by depth and layer mask. Enabled cameras join the engine's live list and leave it when
 * disabled; AllCameras and FindFor read that list.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace rh {

float Camera::UnitsPerPixel() const {
    return screenSize.y > 0.0f ? (orthographicSize * 2.0f) / screenSize.y : 0.0f;
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    const Vec3 center = Object().WorldPosition();
    const float upp = UnitsPerPixel();
    return {center.x + (screen.x - screenSize.x * 0.5f) * upp,
            center.y - (screen.y - screenSize.y * 0.5f) * upp, 0.0f};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 center = Object().WorldPosition();
    const float upp = UnitsPerPixel();
    // A screen without height has no scale, so this returns before dividing by zero.
    if (upp <= 0.0f) return {};
    return {(world.x - center.x) / upp + screenSize.x * 0.5f,
            -(world.y - center.y) / upp + screenSize.y * 0.5f};
}

bool Camera::Sees(const SceneObject& object) const {
    // The range is checked first because shifting a 32-bit value by a negative count or by 32 or
    // more is undefined.
    return object.layer >= 0 && object.layer < 32 && (cullingMask & (1u << object.layer)) != 0;
}

void Camera::OnEnable() { GetEngine().Live<Camera>().Join(this); }
void Camera::OnDisable() { GetEngine().Live<Camera>().Leave(this); }

std::vector<Camera*> Camera::AllCameras(Engine& engine) {
    std::vector<Camera*> list = engine.Live<Camera>().Items();
    std::stable_sort(list.begin(), list.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return list;
}

Camera* Camera::FindFor(const SceneObject& object) {
    for (Camera* c : AllCameras(object.GetEngine()))
        if (c->Sees(object)) return c;
    return nullptr;
}

}  // namespace rh
