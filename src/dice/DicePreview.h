#pragma once

#include "platform/scene/Component.h"

namespace rh {

class Dice;
class Image;

/// One item of the preview row: an image of a die's face that is up.
class DicePreview : public Component {
public:
    Image* preview = nullptr;

    /// The image shows the die's result sprite.
    void Setup(const Dice& dice);
};

}  // namespace rh
