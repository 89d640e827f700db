#include "game/HudVfxSpending.h"

#include "platform/ui/RectTransform.h"

namespace rh {

void HudVfxSpending::Play(Vec3 worldPosition, const std::string& sprite, std::function<void()> callback) {
    Vec2 to;
    RectTransform* rect = Rect();
    // Without a camera or a canvas there is nowhere to go: the icon punches in place.
    if (rect) to = rect->anchoredPosition;
    AnchoredOver(worldPosition + RandomOffset(EndingOffsetMInMax), to);
    Fly(to, sprite, std::move(callback));
}

}  // namespace rh
