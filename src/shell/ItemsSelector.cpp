/*
 * Fills a selector with one toggle entry per content and tracks which content is chosen. Both
 * setups go through Build, which discards the old entries, copies the template, wires each toggle
 * to SelectionChanged and then arranges the children. The chosen pointer is borrowed from the
 * caller's list, so the contents must outlive the selection.
 */
#include "shell/ItemsSelector.h"

#include "platform/content/TemplateLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "shell/SelectableItem.h"
#include "shell/UiSound.h"

namespace rh {

namespace {
// Children are gathered first, so destroying one cannot disturb the walk over the child list.
void DestroyChildren(SceneObject& parent) {
    std::vector<SceneObject*> children;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) children.push_back(parent.Child(i));
    for (SceneObject* child : children) parent.GetEngine().Destroy(*child);
}
}  // namespace

// Places the children that have a RectTransform; others take up no slot. Five entries, three per
// row, 240 apart give two rows at y -120 and 120: the first has x -240, 0, 240 and the second,
// with two entries, x -120 and 120.
void ArrangeSelectorItems(SceneObject& parent, Vec2 spacing, int itemsPerRow) {
    std::vector<RectTransform*> rects;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (auto* rect = parent.Child(i)->GetComponent<RectTransform>()) rects.push_back(rect);
    const int count = static_cast<int>(rects.size());
    if (count == 0) return;
    const int perRow = itemsPerRow > 0 ? itemsPerRow : count;
    // Division rounded up, so a partly filled last row counts as a row.
    const int rows = (count + perRow - 1) / perRow;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // Only the last row can be short; centring it needs its own count.
        const int inRow = row + 1 < rows ? perRow : count - row * perRow;
        const int column = i % perRow;
        RectTransform& r = *rects[static_cast<std::size_t>(i)];
        r.anchorMin = r.anchorMax = {0.5f, 0.5f};
        r.anchoredPosition = {(static_cast<float>(column) - 0.5f * static_cast<float>(inRow - 1)) * spacing.x,
                              (static_cast<float>(row) - 0.5f * static_cast<float>(rows - 1)) * spacing.y};
    }
}

void ItemsSelector::Setup(const std::vector<ISelectableContent*>& contents) { Build(contents, nullptr); }

void ItemsSelector::TutorialSetup(const std::vector<ISelectableContent*>& contents,
                                  const std::vector<bool>& interactableList) {
    Build(contents, &interactableList);
}

void ItemsSelector::Build(const std::vector<ISelectableContent*>& contents, const std::vector<bool>* interactableList) {
    toggleGroup = GetComponent<ToggleGroup>();
    DestroyChildren(Object());
    // Cleared before the template check, so a selector without a template does not keep an old
    // choice.
    selectedContent = nullptr;
    if (!SelectableItemTemplate) {
        if (!contents.empty()) Log::Warning("ItemsSelector '" + Object().Name() + "' has no item template");
        return;
    }
    for (std::size_t k = 0; k < contents.size(); ++k) {
        SceneObject* copy = Instantiate(*SelectableItemTemplate, &Object());
        auto* item = copy ? copy->GetComponent<SelectableItem>() : nullptr;
        if (!item) {
            Log::Warning("ItemsSelector '" + Object().Name() + "': its item template holds no SelectableItem");
            if (copy) GetEngine().Destroy(*copy);
            continue;
        }
        // A list shorter than the contents leaves the rest enabled: {false} for three contents
        // locks only the first.
        if (interactableList) item->SetInteractable(k < interactableList->size() ? (*interactableList)[k] : true);
        // Comes before the listener is added, so a toggle change made during the entry's setup is
        // not reported as a choice.
        item->Setup(contents[k], toggleGroup);
        if (rh::Toggle* toggle = item->Toggle) {
            // The toggle may fire after this selector is gone; the reference is tested before this
            // is touched.
            const ObjectRef self = Object().Ref();
            toggle->OnValueChanged.AddListener([this, self, toggle](const ActionArgs&) {
                if (self.Get() && !IsDestroyed()) SelectionChanged(*toggle);
            });
        }
    }
    ArrangeSelectorItems(Object(), ItemSpacing, ItemsPerRow);
}

void ItemsSelector::SelectionChanged(Toggle& change) {
    // Only turning on moves the choice, so a switch ends on the new entry whichever of its two
    // reports comes first.
    if (change.IsOn()) {
        for (SelectableItem* item : Items())
            if (item->Toggle == &change) selectedContent = item->Content();
        PlayUiSound(GetEngine(), "toggle");
    }
    // Comes last, so listeners that read SelectedContent already see the new choice.
    OnSelectionChanged.Invoke(ActionArgs{&Object(), {change.IsOn() ? 1.0f : 0.0f}});
}

// Clears the choice without invoking OnSelectionChanged, so callers must refresh what depends on
// it themselves.
void ItemsSelector::Flush() {
    DestroyChildren(Object());
    selectedContent = nullptr;
}

std::vector<SelectableItem*> ItemsSelector::Items() const {
    std::vector<SelectableItem*> items;
    for (std::size_t i = 0; i < Object().ChildCount(); ++i)
        if (auto* item = Object().Child(i)->GetComponent<SelectableItem>()) items.push_back(item);
    return items;
}

}  // namespace rh
