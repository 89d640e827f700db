#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/Signal.h"

namespace rh {

/// One finger on the screen (or the mouse, as finger 0). Positions are window pixels,
/// (0,0) top left, y down.
struct Finger {
    /// Stable while the finger is down; the front end's touch or mouse id.
    std::int64_t id = 0;
    Vec2 screenPosition;
    Vec2 startScreenPosition;
    /// Whether the finger is over a raycast-target UI element now / was when it went down.
    bool isOverGui = false;
    bool startedOverGui = false;
    /// Seconds (unscaled) since it went down.
    float age = 0.0f;
    /// Never moved farther than the tap slop from where it went down.
    bool withinSlop = true;
};

/// The touch-gesture layer: the front end feeds raw presses; each frame (Input phase) the
/// layer turns them into finger events. A press becomes a tap when it is lifted without
/// having moved more than `tapSlopPixels` from where it went down.
///
/// Events, in frame order: OnFingerDown; OnFingerSet for every finger down, every frame it is
/// down (including the frame it went down); then OnFingerUp and, for a tap, OnFingerTap.
class TouchLayer : public EngineSystem {
public:
    TickPhase Phase() const override { return TickPhase::Input; }
    void Tick(Engine& engine) override;

    // --- fed by the front end (or a test, or a bot) -----------------------------------------
    void PressDown(std::int64_t id, Vec2 screen);
    void PressMove(std::int64_t id, Vec2 screen);
    void PressUp(std::int64_t id, Vec2 screen);

    /// Answers whether a screen point is over a raycast-target UI element.
    std::function<bool(Vec2)> uiHitTest;

    // --- read by the game ---------------------------------------------------------------------
    Signal<const Finger&> OnFingerDown;
    Signal<const Finger&> OnFingerSet;
    Signal<const Finger&> OnFingerUp;
    Signal<const Finger&> OnFingerTap;

    const std::vector<Finger>& Fingers() const { return fingers_; }
    /// Forgets every finger down: no up or tap follows for them (a popup closing).
    void ClearFingers();

    /// When off, only the first finger down is reported; others are ignored until it lifts.
    bool multiTouchEnabled = false;
    /// Logical pixels a finger may move and still tap.
    float tapSlopPixels = 18.0f;

private:
    struct Raw {
        enum class Kind { Down, Move, Up } kind;
        std::int64_t id;
        Vec2 screen;
    };
    std::vector<Raw> queue_;
    std::vector<Finger> fingers_;
};

}  // namespace rh
