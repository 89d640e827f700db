#pragma once

#include <functional>

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace rh {

/// A panel that slides in from below the screen and out again, on its RectTransform. Where it
/// is when it wakes is its visible place; hidden is a canvas height (1920 units) lower.
class PanelScroller : public Component {
public:
    static constexpr float EnteringTime = 1.2f;
    static constexpr Ease EnteringEase = Ease::OutQuint;
    /// The canvas height moved, in canvas units.
    static constexpr float kHiddenOffset = 1920.0f;

    float EnteringDelay = 0.0f;
    float ExitingTime = 0.4f;
    Ease ExitingEase = Ease::InQuad;
    bool SwooshInSound = false;
    bool SwooshOutSound = false;

    bool IsVisible() const { return visible_; }
    /// Jumps to the hidden place and slides to the visible one after EnteringDelay; visible
    /// when it arrives.
    void Show();
    /// Slides to the hidden place; then not visible and onHide runs.
    void Hide(std::function<void()> onHide = {});

protected:
    void Awake() override;

private:
    void Slide(Vec2 to, float delay, float time, Ease ease, std::function<void()> done);

    Vec2 visiblePosition_;
    Vec2 hiddenPosition_;
    bool visible_ = false;
};

}  // namespace rh
