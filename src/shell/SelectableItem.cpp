/*
 * Ties an item to its Toggle: Setup stores the content and joins the group, and changes of the
 * toggle then reach OnSelect.
 */
#include "shell/SelectableItem.h"

#include "platform/ui/Toggle.h"

namespace rh {

void SelectableItem::Setup(ISelectableContent* value, ToggleGroup* group) {
    content = value;
    if (!Toggle) return;
    Toggle->SetGroup(group);
    // Setup may run again on the same item, and a second listener would call OnSelect twice per
    // change.
    if (toggleListener_ == 0) {
        const ObjectRef self = Object().Ref();
        toggleListener_ = Toggle->OnValueChanged.AddListener([this, self](const ActionArgs& args) {
            // An event without values counts as off.
            if (self.Get() && !IsDestroyed()) OnSelect(!args.values.empty() && args.values.front() != 0.0f);
        });
    }
}

void SelectableItem::SetInteractable(bool isInteractable) {
    if (Toggle) Toggle->interactable = isInteractable;
}

bool SelectableItem::IsSelected() const { return Toggle && Toggle->IsOn(); }

}  // namespace rh
