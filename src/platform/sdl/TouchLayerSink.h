#pragma once

#include "platform/input/TouchLayer.h"
#include "platform/sdl/PressSink.h"

namespace rh {

class Engine;

/// Hands presses to the touch layer, and answers the layer's "over the UI" question with the
/// UI hit test.
class TouchLayerSink : public PressSink {
public:
    /// The layer's over-the-UI test asks the engine's canvases.
    TouchLayerSink(TouchLayer& layer, Engine& engine);
    void PressDown(std::int64_t id, Vec2 screen) override { layer_.PressDown(id, screen); }
    void PressMove(std::int64_t id, Vec2 screen) override { layer_.PressMove(id, screen); }
    void PressUp(std::int64_t id, Vec2 screen) override { layer_.PressUp(id, screen); }

private:
    TouchLayer& layer_;
};

}  // namespace rh
