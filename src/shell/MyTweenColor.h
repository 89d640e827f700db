#pragma once

#include "platform/math/Color.h"
#include "shell/MyTweenGraphic.h"

namespace rh {

/// Animates a graphic's colour to DstColor; unless FromCurrentColor, the colour is set to
/// SrcColor first, at once, when played (so it shows during the delay too).
class MyTweenColor : public MyTweenGraphic {
public:
    bool FromCurrentColor = false;
    Color SrcColor = Color::White();
    Color DstColor = Color::White();

    TweenId Play(Graphic& target, std::function<void()> OnComplete = {}) const override;
};

}  // namespace rh
