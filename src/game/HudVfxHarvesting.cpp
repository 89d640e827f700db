/*
 * Sets the icon's start over the world point, then computes the parent's pivot as the end and
 * passes both on to the shared flight. The start must be written before Fly, which reads it from
 * the rectangle.
 */
#include "game/HudVfxHarvesting.h"

#include "game/UiPlacement.h"
#include "platform/ui/RectTransform.h"

namespace rh {

void HudVfxHarvesting::Play(Vec3 worldPosition, const std::string& sprite, std::function<void()> callback) {
    Vec2 start;
    // When the point cannot be projected, the icon flies from where it already is.
    if (RectTransform* rect = Rect(); rect && AnchoredOver(worldPosition + RandomOffset(StartingOffsetMInMax), start))
        rect->anchoredPosition = start;
    // The parent's origin: where the counter's own pivot is, expressed for this element.
    Vec2 to;
    if (RectTransform* rect = Rect()) {
        const RectTransform* parentRect =
            Object().Parent() ? Object().Parent()->GetComponent<RectTransform>() : nullptr;
        if (parentRect) to = UiPlacement::AnchoredPositionFor(*rect, UiPlacement::PivotPoint(*parentRect));
    }
    Fly(to, sprite, std::move(callback));
}

}  // namespace rh
