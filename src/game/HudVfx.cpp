/*
 * Runs the shared part of an icon's flight, from end points that subclasses choose. AnchoredOver
 * and RandomOffset help a subclass turn a world position into an anchored one; Fly then starts a
 * scale punch and a delayed move side by side. Both the finished move and the path without a
 * runner or rectangle end in Arrive, so the callback runs before the object goes.
 */
#include "game/HudVfx.h"

#include <optional>

#include "game/UiPlacement.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/Vector2Extensions.h"

namespace rh {

RectTransform* HudVfx::Rect() const { return GetComponent<RectTransform>(); }

Vec3 HudVfx::RandomOffset(Vec2 range) const {
    Random& rng = GetEngine().Rng();
    const float rx = Vector2Extensions::MinMaxRng(range, rng);
    const float ry = Vector2Extensions::MinMaxRng(range, rng);
    return {rx, ry, 0.0f};
}

// On false, `out` keeps its value, so a caller can preload a fallback, as HudVfxSpending does with
// its current position.
bool HudVfx::AnchoredOver(Vec3 world, Vec2& out) const {
    RectTransform* rect = Rect();
    if (!rect) return false;
    const std::optional<Vec2> point = UiPlacement::WorldToCanvas(world, Object());
    if (!point) return false;
    out = UiPlacement::AnchoredPositionFor(*rect, *point);
    return true;
}

void HudVfx::Fly(Vec2 to, const std::string& sprite, std::function<void()> callback) {
    if (Icon) Icon->sprite = sprite;
    Engine& engine = GetEngine();
    Random& rng = engine.Rng();
    TweenRunner* runner = TweenRunner::Of(engine);
    RectTransform* rect = Rect();
    if (!runner || !rect) {
        Arrive(callback);
        return;
    }

    const float punch = Vector2Extensions::MinMaxRng(PunchMinMax, rng);
    TweenOptions punchOptions;
    punchOptions.owner = Object().Ref();
    runner->PunchScale(Object(), Vec3::One() * punch, kPunchDuration, kPunchVibrato, kPunchElasticity,
                       punchOptions);

    Tween flight;
    // With the default ranges the icon arrives between 0.5 and 0.8 seconds after the call.
    flight.delay = Vector2Extensions::MinMaxRng(MovingDelayMinMax, rng);
    flight.duration = Vector2Extensions::MinMaxRng(MovingTimeMinMax, rng);
    flight.ease = MovingEase;
    flight.owner = Object().Ref();
    // The start is read when the delay has passed; the rectangle lives as long as the object.
    auto from = std::make_shared<Vec2>();
    flight.onStart = [rect, from] { *from = rect->anchoredPosition; };
    // Linear in p: from (0, 0) to (100, 40), p = 0.5 gives (50, 20).
    flight.onUpdate = [rect, from, to](float p) { rect->anchoredPosition = *from + (to - *from) * p; };
    flight.onComplete = [this, callback = std::move(callback)] { Arrive(callback); };
    runner->Start(std::move(flight));
}

void HudVfx::Arrive(const std::function<void()>& callback) {
    if (callback) callback();
    // The callback may already have destroyed this object, hence the check.
    if (!Object().IsDestroyed()) GetEngine().Destroy(Object());
}

}  // namespace rh
