#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace rh {

/// Each time it is enabled its label turns transparent black and fades to FinalColor.
class TextFadeIn : public Component {
public:
    float FadeInTime = 0.5f;
    float FadeInDelay = 0.0f;
    Ease FadeInEase = Ease::Linear;
    Color FinalColor = Color::White();

protected:
    void OnEnable() override;
};

}  // namespace rh
