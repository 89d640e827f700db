/*
 * Fills the page by instantiating templates under its own object, sets first and placeholders
 * after. Each call adds children and removes none, so it is meant to run once per page.
 */
#include "progression/ProgressPage.h"

#include "platform/content/TemplateLibrary.h"
#include "platform/scene/SceneObject.h"
#include "progression/VillageThumbnail.h"

namespace rh {

void ProgressPage::Setup(const std::vector<std::int32_t>& villageSetIds, std::int32_t placeholdersNumber) {
    for (std::int32_t id : villageSetIds) {
        if (!VillageThumbnailTemplate) break;
        SceneObject* made = Instantiate(*VillageThumbnailTemplate, &Object());
        // A copy without a VillageThumbnail stays on the page but gets no set id.
        if (auto* thumbnail = made ? made->GetComponent<VillageThumbnail>() : nullptr) thumbnail->Setup(id);
    }
    for (std::int32_t i = 0; i < placeholdersNumber && VillageThumbnailPlaceholderTemplate; ++i)
        Instantiate(*VillageThumbnailPlaceholderTemplate, &Object());
}

}  // namespace rh
