#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace rh {

/// Anything drawn with a colour: sprites, images, labels. The front end reads `color`
/// (multiplied by the opacity of enclosing opacity groups) when it draws.
class Graphic : public Component {
public:
    Color color = Color::White();

    virtual void SetColor(const Color& c) { color = c; }
    const Color& GetColor() const { return color; }
};

}  // namespace rh
