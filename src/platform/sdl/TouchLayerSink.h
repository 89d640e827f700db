#pragma once

#include "platform/input/TouchLayer.h"
#include "platform/sdl/PressSink.h"

namespace rh {

/// Hands presses to the touch layer, and answers the layer's "over the UI" question with the
/// UI hit test.
class TouchLayerSink : public PressSink {
public:
    explicit TouchLayerSink(TouchLayer& layer);
    void PressDown(std::int64_t id, Vec2 screen) override { layer_.PressDown(id, screen); }
    void PressMove(std::int64_t id, Vec2 screen) override { layer_.PressMove(id, screen); }
    void PressUp(std::int64_t id, Vec2 screen) override { layer_.PressUp(id, screen); }

private:
    TouchLayer& layer_;
};

}  // namespace rh
