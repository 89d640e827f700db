#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace rh {

class BuildingShapeController;
class Engine;
class TouchLayer;

/// A bot's building-shape placement, done as a player does it: a finger goes down on a
/// resting shape, slides over the construction sheet to a place where the shape fits, rests
/// there a moment (the boxes under it show the fit) and lifts. One step per frame, fed to the
/// engine's touch layer before the frame's tick.
class BotShapeDrag {
public:
    struct Target {
        BuildingShapeController* shape = nullptr;
        /// Where the finger lifts (world).
        Vec3 finger;
    };

    /// Every eligible resting shape with some offset where its blueprint fits the sheet; for
    /// each, one target per such offset.
    static std::vector<std::vector<Target>> Options(Engine& engine);

    /// Starts a drag (nothing when a drag is already running or there is no touch layer).
    bool Begin(Engine& engine, const Target& target);
    /// Feeds the next press of the drag; true on the frame the finger lifts (the drag is then over).
    bool Advance();
    bool Active() const { return step_ > 0; }
    /// The finger rests over the target: the dragged shape and its fit are shown.
    bool Held() const { return step_ >= kHeldFrom && step_ < kLift; }
    BuildingShapeController* Shape() const { return target_.shape; }

private:
    static constexpr int kHeldFrom = 4;
    static constexpr int kLift = 8;

    TouchLayer* touch_ = nullptr;
    Target target_;
    /// Where the finger went down (screen pixels).
    Vec2 start_;
    std::int64_t finger_ = 0;
    int step_ = 0;
};

}  // namespace rh
