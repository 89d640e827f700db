#pragma once

#include "platform/scene/Component.h"

namespace rh {

/// Fades and locks a whole subtree: every graphic under it is drawn with its alpha multiplied
/// by `alpha` (groups nest by multiplying). With `blocksRaycasts` off nothing under it is hit
/// by a finger; with `interactable` off its buttons, toggles and sliders ignore presses.
class OpacityGroup : public Component {
public:
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
};

}  // namespace rh
