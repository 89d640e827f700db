#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace rh {

/// A picture on the canvas: a sprite of `content/sprites` stretched over its rectangle, or,
/// with no sprite, a plain rectangle in its colour. Tinted by `color`.
class Image : public Graphic {
public:
    /// The sprite's name (its file name without ".svg"); empty draws a filled rectangle.
    std::string sprite;
    /// Whether a finger on it counts as "over the UI" and stops the hit test here.
    bool raycastTarget = true;
    /// How the sprite fills its rectangle: stretched; whole and centred, keeping its aspect
    /// (Contain); or covering it, keeping its aspect and cut at the sides (Cover, backgrounds).
    enum class Fit { Stretch, Contain, Cover };
    Fit fit = Fit::Stretch;
};

}  // namespace rh
