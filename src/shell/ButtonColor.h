#pragma once

#include <optional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"

namespace rh {

class Image;

/// A button that tints every picture under it (its own and its children's images) with the
/// colour of its state, not only its target graphic: on each change of state (normal,
/// highlighted, pressed, disabled) each picture's `stateTint` cross-fades to the state's
/// colour x `colorMultiplier` over `fadeDuration` seconds of real time (at once when the
/// button shows, or with a zero duration). The pictures' own colours are left as the designer
/// set them; the tint multiplies them when drawn.
///
/// With `tintByColor` off the button behaves as a plain one (its target graphic tinted when
/// drawn, no fades).
class ButtonColor : public Button {
public:
    bool tintByColor = true;
    /// Scales the state colour (brightens above 1); the alpha too, clamped to 0..1.
    float colorMultiplier = 1.0f;
    /// Seconds of unscaled time, so a paused game's buttons still answer.
    float fadeDuration = 0.1f;

    bool TintsTargetWhenDrawn() const override { return !tintByColor; }

    /// The tint the pictures fade to in the current state.
    Color StateTint() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Fade {
        ObjectRef object;
        Image* picture = nullptr;
        Color from;
    };
    void StartFade(bool instant);
    void Apply(float progress);

    std::optional<State> shown_;
    std::vector<Fade> fades_;
    Color to_;
    float elapsed_ = 0.0f;
};

}  // namespace rh
