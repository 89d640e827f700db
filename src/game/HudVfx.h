#pragma once

#include <functional>
#include <string>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace rh {

class Image;
class RectTransform;

/// A small icon that flies between the sheet and a HUD counter, copied from a template under
/// the counter. Subclasses pick the two ends of the flight; the timing, the punch at the
/// start, the callback on arrival and the self-destruction are shared.
class HudVfx : public Component {
public:
    /// The flying picture; the counter's icon sprite is shown on it.
    Image* Icon = nullptr;
    Ease MovingEase = Ease::OutQuad;
    /// Ranges (min, max) of the flight's duration and of the wait before it, in seconds.
    Vec2 MovingTimeMinMax{0.5f, 0.7f};
    Vec2 MovingDelayMinMax{0.0f, 0.1f};
    /// Range of the scale punch at the start (a factor of (1, 1, 1)).
    Vec2 PunchMinMax{0.3f, 0.5f};

    /// Punch of the start: seconds, oscillations and rebound (0..1).
    static constexpr float kPunchDuration = 0.38f;
    static constexpr int kPunchVibrato = 7;
    static constexpr float kPunchElasticity = 0.83f;

    /// Starts the flight for a world position (a sheet element), showing `sprite`. The callback
    /// runs once on arrival, then the effect destroys its object. Without a tween runner the
    /// effect arrives at once, so a counter waiting on it never stays frozen.
    virtual void Play(Vec3 worldPosition, const std::string& sprite, std::function<void()> callback) = 0;

protected:
    /// Shows the sprite, punches the scale and flies from the current anchored position to
    /// `to` (anchored position, canvas units of the parent).
    void Fly(Vec2 to, const std::string& sprite, std::function<void()> callback);
    /// The anchored position over a world point, or nothing when there is no camera or canvas.
    bool AnchoredOver(Vec3 world, Vec2& out) const;
    RectTransform* Rect() const;
    /// (rx, ry, 0), each random in the range.
    Vec3 RandomOffset(Vec2 range) const;

private:
    void Arrive(const std::function<void()>& callback);
};

}  // namespace rh
