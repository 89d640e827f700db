#pragma once

#include <cstddef>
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
/// A press that goes down and up between two frames still gets all four, in that order.
///
/// Handlers receive a copy that stays valid for the call; they may call ClearFingers (no
/// further event of this frame is then sent for the cleared fingers) or feed new presses
/// (processed next frame).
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
    /// Forgets every finger down, and those lifted this frame whose up is not sent yet: no set,
    /// up or tap follows for them (a popup closing). Called from an up handler, it also drops
    /// the tap of the finger being lifted. Presses already fed for them are ignored.
    void ClearFingers();

    /// When off, only the first finger down is reported; others are ignored until it lifts.
    bool multiTouchEnabled = false;
    /// Logical pixels a finger may move and still tap.
    float tapSlopPixels = 18.0f;

    /// Presses fed and not yet processed.
    std::size_t PendingPresses() const { return queue_.size(); }

private:
    Finger* FindFinger(std::int64_t id);
    void MoveFinger(Finger& finger, Vec2 screen);
    bool OverGui(Vec2 screen) const { return uiHitTest && uiHitTest(screen); }

    struct Raw {
        enum class Kind { Down, Move, Up } kind;
        std::int64_t id;
        Vec2 screen;
    };
    /// A finger lifted this frame, with the serial of its press.
    struct Lifted {
        Finger finger;
        std::uint64_t serial;
    };
    std::vector<Raw> queue_;
    std::vector<Finger> fingers_;
    /// One per finger in fingers_: a number unique to each press, so that a finger id pressed
    /// again within one frame (a quick double click) is told apart from its earlier press.
    std::vector<std::uint64_t> fingerSerials_;
    /// Fingers lifted this frame, waiting for their set, up and tap events.
    std::vector<Lifted> lifted_;
    std::uint64_t nextSerial_ = 0;
    /// Calls of ClearFingers so far.
    std::uint64_t clears_ = 0;
};

}  // namespace rh
