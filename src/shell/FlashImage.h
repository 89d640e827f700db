#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace rh {

class Image;

/// A one-shot flash of a picture: a copy of SrcImage laid over it, tinted from StartColor to
/// EndColor over flashTime seconds (scaled time), then destroyed.
class FlashImage : public Component {
public:
    rh::Image* SrcImage = nullptr;
    /// The sprite the flash copy is drawn with (a brighter or white version of the picture);
    /// empty uses the source's own sprite.
    std::string FlashMaterial;
    float flashTime = 0.3f;
    Ease flashEase = Ease::OutQuad;
    Color StartColor = Color::White();
    Color EndColor{1.0f, 1.0f, 1.0f, 0.0f};

    /// Starts one flash; each call makes its own copy. Nothing without SrcImage.
    void Flash();
};

}  // namespace rh
