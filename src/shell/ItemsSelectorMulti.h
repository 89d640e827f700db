#pragma once

#include <vector>

#include "platform/math/Vec2.h"
#include "platform/scene/ActionList.h"
#include "platform/scene/Component.h"

namespace rh {

class ISelectableContent;
class SelectableItem;
class Template;
class Toggle;

/// A multiple-choice selector without a toggle group: at most SelectedItemsMax entries on.
/// At the maximum the unselected entries lock and the selected ones can still be turned off.
/// Laid out like ItemsSelector.
class ItemsSelectorMulti : public Component {
public:
    /// Configured, and set by contents before each Setup.
    int SelectedItemsMax = 1;
    const Template* SelectableItemTemplate = nullptr;
    /// Runs on every change of an entry, with the entry's state as its value (1 on, 0 off).
    ActionList OnSelectionChanged;
    Vec2 ItemSpacing{240.0f, 240.0f};
    int ItemsPerRow = 0;

    void Setup(const std::vector<ISelectableContent*>& contents);
    void Flush();
    void SelectionChanged(Toggle& change);
    void ItemsInteractableStatusRefresh();

    /// The contents of the entries that are on, in child order.
    const std::vector<ISelectableContent*>& ItemsSelected() const { return itemsSelected; }
    int ItemsSelectedCount() const { return static_cast<int>(itemsSelected.size()); }
    int ItemsTotalCount() const { return itemsTotal; }
    /// A new list of every entry among the children, in child order.
    std::vector<SelectableItem*> ItemsAll() const;

private:
    std::vector<ISelectableContent*> itemsSelected;
    int itemsTotal = 0;
};

}  // namespace rh
