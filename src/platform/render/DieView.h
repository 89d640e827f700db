#pragma once

#include <array>
#include <string>

#include "platform/physics/DiceWorld.h"
#include "platform/scene/Component.h"

namespace rh {

/// How the front end draws one die of the engine's DiceWorld: the die's id and the sprite of
/// each face, in the face numbering of DieFaces (0 forward, 1 left, 2 back, 3 right, 4 down,
/// 5 up). The pose is read from the world when drawing, so the view never lags the body.
/// Only active views whose die is still in the world are drawn.
class DieView : public Component {
public:
    /// 0: no die yet (ids start at 1).
    DieId die = 0;
    std::array<std::string, DieFaces::kCount> faces;
};

}  // namespace rh
