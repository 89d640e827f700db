/*
 * Draws the look computed by the base class on a UI image and label, each optional; the base's
 * world icon, counter and badge are not touched.
 */
#include "sheet/ResourceDisplayUI.h"

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rh {

void ResourceDisplayUI::AppearanceRefresh() {
    const Look look = CurrentLook();
    if (Image) {
        Image->sprite = look.sprite;
        Image->color = look.iconColor;
        Image->SetEnabled(look.visible);
    }
    if (CounterUI) {
        CounterUI->SetText(look.text);
        CounterUI->color = look.counterColor;
        CounterUI->SetEnabled(look.visible);
    }
}

}  // namespace rh
