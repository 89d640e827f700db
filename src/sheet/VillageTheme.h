#pragma once

#include <string>

#include "platform/assets/Asset.h"

namespace rh {

/// The look and sound of a village set (configuration asset): the sheet's background and
/// construction patch, the dice table's materials, the music theme, the thumbnails' background. Sprite and theme names resolve in the front end.
class VillageTheme : public Asset {
public:
    /// Sprite drawn behind the empire sheet.
    std::string Background;
    /// Sprites of the dice table's ground and of the ground's fill (the rim around it).
    std::string RollerGroundMaterial;
    std::string RollerGroundFillMaterial;
    /// Music theme played while a game of this set runs.
    std::string Music;
    /// Sprite behind the building in its popup.
    std::string BuildingUIBackground;
    /// Sprite of the patch laid under the construction sheet's grid.
    std::string ConstructionPatch;
    /// Sprite behind the set's thumbnails in the progress and village info windows.
    std::string ThumbnailBackground;
};

}  // namespace rh
