/*
 * Copies the look computed by CurrentLook onto an optional image and an optional label, so either
 * may be null, and writes the sprite only when it differs.
 */
#include "sheet/ResourceDisplayUI.h"

#include <utility>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rh {

void ResourceDisplayUI::AppearanceRefresh() {
    Look look = CurrentLook();
    if (Image) {
        if (Image->sprite != *look.sprite) Image->sprite = *look.sprite;
        Image->color = look.iconColor;
        Image->SetEnabled(look.visible);
    }
    if (CounterUI) {
        CounterUI->SetText(std::move(look.text));
        CounterUI->color = look.counterColor;
        CounterUI->SetEnabled(look.visible);
    }
}

}  // namespace rh
