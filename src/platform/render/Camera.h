#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

namespace rh {

/// An orthographic camera looking down -z at its object's position.
///
/// Screen coordinates are pixels with (0,0) at the top left and y down; world y points up.
/// `orthographicSize` is half the visible height in world units. The front end sets
/// `screenSize` to the window's drawable size each frame; headless code sets it itself.
class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    Vec2 screenSize{1080.0f, 1920.0f};
    /// Bit i set: objects on layer i are seen.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    /// Cameras draw in ascending depth.
    int depth = 0;

    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const;
    /// World units per screen pixel.
    float UnitsPerPixel() const;
    bool Sees(const SceneObject& object) const;

    /// Every enabled camera of the engine, in order of depth.
    static std::vector<Camera*> AllCameras(Engine& engine);
    /// The first enabled camera (by depth) of the object's engine that sees the object's
    /// layer, or nullptr.
    static Camera* FindFor(const SceneObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rh
