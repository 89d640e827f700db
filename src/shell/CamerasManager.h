#pragma once

#include "platform/scene/Component.h"

namespace rh {

class Camera;

/// Holds the camera of the interface layers, for the canvases that ask for it
/// (CanvasCameraSetter). One per scene.
class CamerasManager : public Component {
public:
    Camera* DefaultCanvasCamera = nullptr;

    /// The one set when it was created, else the first found in the current engine's scene
    /// (cached); nullptr when there is none.
    static CamerasManager* Instance(Engine& engine);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace rh
