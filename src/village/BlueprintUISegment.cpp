/*
 * Disables just the image when it shares the cell's object, so the cell itself stays active.
 */
#include "village/BlueprintUISegment.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace rh {

void BlueprintUISegment::SetVisible(bool isVisible) {
    if (!Image) return;
    if (&Image->Object() == &Object())
        Image->SetEnabled(isVisible);
    else
        Image->Object().SetActive(isVisible);
}

}  // namespace rh
