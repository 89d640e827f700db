/*
 * Draws a resource quantity as an icon, a number and a badge. CurrentLook works out the appearance
 * from the container and the two flags without touching a renderer, and AppearanceRefresh then
 * applies it. The flag setters and Restore change state only, so the screen stays as it was until
 * that call.
 */
#include "sheet/ResourceDisplay.h"

#include <string>
#include <utility>

#include "commands/EmpireServices.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "sheet/ElementColor.h"
#include "treasury/Resource.h"
#include "treasury/TreasuryController.h"

namespace rh {

ResourceDisplay::Look ResourceDisplay::CurrentLook() const {
    // Static because the look carries a pointer to it out of this function.
    static const std::string kNoSprite;
    Look look;
    look.sprite = &kNoSprite;
    if (const Resource* resource = Container.resource)
        look.sprite = isEgible_ ? &resource->Icon : &resource->IconInactive;
    if (IconColor) look.iconColor = IconColor->Color(isEgible_);
    if (CounterColor) look.counterColor = CounterColor->Color(isEgible_);
    // A quantity of 3 gives "3"; 1, 0 or less leaves the text empty, which also hides the badge.
    if (Container.Quantity >= 2) look.text = std::to_string(Container.Quantity);
    look.visible = !isUsed_;
    return look;
}

void ResourceDisplay::AppearanceRefresh() {
    Look look = CurrentLook();
    // Read before the text is moved into Counter, as look.text can't be relied on afterwards.
    const bool hasText = !look.text.empty();
    if (Icon) {
        if (Icon->sprite != *look.sprite) Icon->sprite = *look.sprite;
        Icon->color = look.iconColor;
        Icon->SetEnabled(look.visible);
    }
    if (Counter) {
        Counter->SetText(std::move(look.text));
        Counter->color = look.counterColor;
        Counter->SetEnabled(look.visible);
    }
    if (CounterBadge) CounterBadge->SetEnabled(look.visible && hasText);
}

TreasuryController* ResourceDisplay::Treasury() const {
    if (auto* treasury = GetComponentInParent<TreasuryController>()) return treasury;
    return EmpireOf(*this).Treasury();
}

bool ResourceDisplay::EgibilityTest() const {
    const TreasuryController* treasury = Treasury();
    return treasury && treasury->Test(Container, DiscountType::None, true);
}

void ResourceDisplay::SetWorldPosition(Vec3 position) { Object().SetWorldPosition(position); }

void ResourceDisplay::SetLocalScale(float scale) { Object().localScale = {scale, scale, 1.0f}; }

}  // namespace rh
