#pragma once

#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace rh {

/// The look of one die kind (configuration asset): a sprite name per face, in face order
/// (0 forward, 1 left, 2 back, 3 right, 4 down, 5 up). Content gives six.
class DiceAppearance : public Asset {
public:
    std::vector<std::string> Faces;

    /// The sprite of face, or "" for a face the list doesn't cover.
    std::string FaceSprite(int face) const {
        return face >= 0 && static_cast<std::size_t>(face) < Faces.size() ? Faces[static_cast<std::size_t>(face)]
                                                                           : std::string();
    }
};

}  // namespace rh
