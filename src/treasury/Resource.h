#pragma once

#include <string>

#include "platform/assets/Asset.h"

namespace rh {

/// A kind of resource (configuration asset). Saves and commands name it by its asset name.
class Resource : public Asset {
public:
    /// Inline-icon markup standing for the resource in texts, e.g. "<sprite name=wood>".
    std::string Tag;
    /// False for a placeholder (a blank die face): gaining or spending it changes nothing and
    /// tests skip it.
    bool IsRealResource = true;
    /// Sprite names of the icon, normal and greyed out.
    std::string Icon;
    std::string IconInactive;
    /// Sound effects (audio ids) for harvesting and for a gain with sound.
    int HarvestingSfxId = 0;
    int GainSfxId = 0;
};

}  // namespace rh
