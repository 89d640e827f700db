#pragma once

#include "platform/scene/Component.h"

namespace rh {

class FlashImage;
class Image;
class MyTweenScalePunch;
class Token;

/// A token's picture with its effects: a shine flashed over it, a twinkle shown while it is
/// selected and rays behind it (the two are optional objects switched on and off).
class TokenDisplay : public Component {
public:
    rh::Image* TokenImg = nullptr;
    FlashImage* Shiny = nullptr;
    SceneObject* Twinkle = nullptr;
    SceneObject* Rays = nullptr;
    const MyTweenScalePunch* PunchTween = nullptr;

    /// The image shows the token's SelectableIcon.
    void Setup(const Token* token);
    /// One shine, a punch of the image and the token-blink sound.
    void Blink();
    void TwinkleToggle(bool isOn);
    void RaysToggle(bool isOn);
    /// A press on the picture: it blinks.
    void ButtonPlay() { Blink(); }
};

}  // namespace rh
