/*
 * Writes the level even when it hides the badge, so level 0 leaves a hidden "0".
 */
#include "village/BuildingLevelCounterUI.h"

#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace rh {

void BuildingLevelCounterUI::Refresh(std::int32_t buildingLevel) {
    Object().SetActive(buildingLevel > 0);
    if (Label) Label->SetText(std::to_string(buildingLevel));
}

}  // namespace rh
