#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace rh {

/// Anything drawn with a colour: sprites, images, labels. The front end reads `color`
/// (multiplied by the opacity of enclosing opacity groups) when it draws.
class Graphic : public Component {
public:
    Color color = Color::White();
    /// A multiplier of `color` for interface graphics, owned by the control that fades its
    /// pictures with its state (`ButtonColor`), so a designer's colour and the state combine
    /// and neither overwrites the other. White leaves the colour as it is.
    Color stateTint = Color::White();

    virtual void SetColor(const Color& c) { color = c; }
    const Color& GetColor() const { return color; }
};

}  // namespace rh
