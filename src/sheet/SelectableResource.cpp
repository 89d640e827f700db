/*
 * Shows a selector entry's resource container in its display and keeps the display's eligible look
 * in step with whether the entry can be pressed.
 */
#include "sheet/SelectableResource.h"

#include "sheet/ResourceDisplayUI.h"
#include "shell/MyTweenScalePunch.h"
#include "treasury/ResourceContainer.h"

namespace rh {

void SelectableResource::Setup(ISelectableContent* value, ToggleGroup* group) {
    SelectableItem::Setup(value, group);
    auto* container = dynamic_cast<ResourceContainer*>(value);
    if (!ResourceDisplay || !container) return;
    // The container is copied, so a later change in the stock shows only after another Setup.
    ResourceDisplay->Container = *container;
    ResourceDisplay->SetIsEgible(true);
    ResourceDisplay->AppearanceRefresh();
}

void SelectableResource::SetInteractable(bool isInteractable) {
    SelectableItem::SetInteractable(isInteractable);
    if (!ResourceDisplay) return;
    ResourceDisplay->SetIsEgible(isInteractable);
    ResourceDisplay->AppearanceRefresh();
}

void SelectableResource::OnSelect(bool isOn) {
    // Deselecting plays nothing; the punch moves the display's object, not the whole entry.
    if (isOn && PunchTween && ResourceDisplay) PunchTween->Play(ResourceDisplay->Object());
}

}  // namespace rh
