#pragma once

#include "platform/scene/Component.h"

namespace rh {

/// When created, the canvas on its object takes the cameras manager's DefaultCanvasCamera.
/// Nothing without a canvas or a manager.
class CanvasCameraSetter : public Component {
protected:
    void Awake() override;
};

}  // namespace rh
