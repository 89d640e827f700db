/*
 * Keeps the fill fraction in the fill rectangle's right anchor itself, so reading and writing
 * share one value. Without a fill rectangle, setting does nothing.
 */
#include "shell/ProgressBar.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace rh {

float ProgressBar::FillPercentage() const {
    const SceneObject* o = fill.Get();
    const RectTransform* rect = o ? o->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->anchorMax.x : 0.0f;
}

void ProgressBar::SetFillPercentage(float value) {
    SceneObject* o = fill.Get();
    // 1.3 is stored as 1 and -0.2 as 0.
    if (RectTransform* rect = o ? o->GetComponent<RectTransform>() : nullptr)
        rect->anchorMax.x = std::clamp(value, 0.0f, 1.0f);
}

}  // namespace rh
