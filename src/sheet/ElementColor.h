#pragma once

#include "platform/assets/Asset.h"
#include "platform/math/Color.h"

namespace rh {

/// A pair of tints for the two looks of a sheet element (configuration asset): eligible or
/// usable is `Active`, otherwise `Inactive`.
class ElementColor : public Asset {
public:
    rh::Color Active = rh::Color::White();
    rh::Color Inactive{0.5f, 0.5f, 0.5f, 1.0f};

    const rh::Color& Color(bool isActive) const { return isActive ? Active : Inactive; }
};

}  // namespace rh
