#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace rh {

class Image;
class MyTweenColor;

/// The full-screen fade between menu, game and stages. The layer is Image's object: hidden
/// and clear at rest, shown while fading and while opaque. The component itself sits on an
/// object that stays active (above the layer), so it can be called while the layer is hidden.
///
/// A fade whose target state already holds calls its callback at once and animates nothing.
/// A fade started while another runs completes the running one first (its callback runs),
/// so no caller waits forever on a fade that was cut short.
class FadeImage : public Component {
public:
    using Callback = std::function<void()>;

    /// The fade of the loaded scene: set when it awakes, else searched on first use.
    static FadeImage* Instance(Engine& engine);

    rh::Image* Image = nullptr;
    const MyTweenColor* DefaultFadeInTween = nullptr;
    const MyTweenColor* DefaultFadeOutTween = nullptr;

    bool IsOpaque() const { return isOpaque_; }
    bool IsFading() const { return tween_ != kNoTween; }

    /// The screen goes to the fade colour (tween nullptr: the default fade-out).
    void FadeOutStart(const MyTweenColor* tween, Callback callback);
    void FadeOutStart(Callback callback) { FadeOutStart(nullptr, std::move(callback)); }
    void FadeOutStart() { FadeOutStart(nullptr, {}); }
    /// The screen clears (tween nullptr: the default fade-in), then the layer hides.
    void FadeInStart(const MyTweenColor* tween, Callback callback);
    void FadeInStart(Callback callback) { FadeInStart(nullptr, std::move(callback)); }
    void FadeInStart() { FadeInStart(nullptr, {}); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FinishRunning();
    void ShowLayer(bool shown);
    /// Plays tween on the image, then done; done at once when there is nothing to play.
    void Play(const MyTweenColor* tween, Callback done);

    bool isOpaque_ = false;
    TweenId tween_ = kNoTween;
};

}  // namespace rh
