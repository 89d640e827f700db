/*
 * Builds one entry per content from a template and keeps the list of chosen contents in step with
 * the entries' toggles. Setup clears the old entries, then hooks each new toggle to
 * SelectionChanged. From there a click rebuilds the selection, locks or frees the entries and,
 * last, tells the listeners.
 */
#include "shell/ItemsSelectorMulti.h"

#include "platform/content/TemplateLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Toggle.h"
#include "shell/ItemsSelector.h"
#include "shell/SelectableItem.h"
#include "shell/UiSound.h"

namespace rh {

void ItemsSelectorMulti::Setup(const std::vector<ISelectableContent*>& contents) {
    Flush();
    if (!SelectableItemTemplate) {
        if (!contents.empty()) Log::Warning("ItemsSelectorMulti '" + Object().Name() + "' has no item template");
        return;
    }
    for (ISelectableContent* content : contents) {
        SceneObject* copy = Instantiate(*SelectableItemTemplate, &Object());
        auto* item = copy ? copy->GetComponent<SelectableItem>() : nullptr;
        // A copy without a SelectableItem is destroyed and left out of itemsTotal, so one bad
        // entry does not stop the rest.
        if (!item) {
            Log::Warning("ItemsSelectorMulti '" + Object().Name() + "': its item template holds no SelectableItem");
            if (copy) GetEngine().Destroy(*copy);
            continue;
        }
        item->Setup(content, nullptr);
        if (rh::Toggle* toggle = item->Toggle) {
            const ObjectRef self = Object().Ref();
            toggle->OnValueChanged.AddListener([this, self, toggle](const ActionArgs&) {
                // The object's reference is tested first, so a toggle that outlives the selector
                // never reaches into a component that is gone.
                if (self.Get() && !IsDestroyed()) SelectionChanged(*toggle);
            });
        }
        ++itemsTotal;
    }
    ArrangeSelectorItems(Object(), ItemSpacing, ItemsPerRow);
}

void ItemsSelectorMulti::Flush() {
    itemsSelected.clear();
    // The children are gathered before the first Destroy, so the walk does not depend on a child
    // list that may change under it.
    std::vector<SceneObject*> children;
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) children.push_back(Object().Child(i));
    for (SceneObject* child : children) GetEngine().Destroy(*child);
    itemsTotal = 0;
}

void ItemsSelectorMulti::SelectionChanged(Toggle& change) {
    // Rebuilt from the toggles rather than patched, which keeps child order whatever the order of
    // clicks.
    itemsSelected.clear();
    for (SelectableItem* item : ItemsAll())
        if (item->IsSelected()) itemsSelected.push_back(item->Content());
    PlayUiSound(GetEngine(), "toggle");
    ItemsInteractableStatusRefresh();
    OnSelectionChanged.Invoke(ActionArgs{&Object(), {change.IsOn() ? 1.0f : 0.0f}});
}

void ItemsSelectorMulti::ItemsInteractableStatusRefresh() {
    // With a maximum of 2, the second entry turned on locks the others; turning one off makes the
    // count 1 and frees them all.
    const bool atMax = ItemsSelectedCount() == SelectedItemsMax;
    for (SelectableItem* item : ItemsAll()) item->SetInteractable(atMax ? item->IsSelected() : true);
}

std::vector<SelectableItem*> ItemsSelectorMulti::ItemsAll() const {
    std::vector<SelectableItem*> items;
    for (std::size_t i = 0; i < Object().ChildCount(); ++i)
        if (auto* item = Object().Child(i)->GetComponent<SelectableItem>()) items.push_back(item);
    return items;
}

}  // namespace rh
