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
class ToggleGroup;

/// A single-choice selector: one entry per content, copied from SelectableItemTemplate under
/// this object, their toggles in the toggle group on the same object. The entries are laid out
/// in rows (ItemsPerRow a row, 0: one row) centred on the selector, ItemSpacing apart.
///
/// The choice follows the entry turned on and is never cleared by a change: a switch from one
/// entry to another reports twice (one off, one on) and keeps the one turned on. Setup and
/// Flush clear it.
class ItemsSelector : public Component {
public:
    const Template* SelectableItemTemplate = nullptr;
    /// Runs on every change of an entry, with the entry's state as its value (1 on, 0 off).
    ActionList OnSelectionChanged;
    Vec2 ItemSpacing{240.0f, 240.0f};
    int ItemsPerRow = 0;

    void Setup(const std::vector<ISelectableContent*>& contents);
    /// Setup with each entry's interactability given first, by position (missing: true).
    void TutorialSetup(const std::vector<ISelectableContent*>& contents, const std::vector<bool>& interactableList);
    void Flush();
    void SelectionChanged(Toggle& change);

    ISelectableContent* SelectedContent() const { return selectedContent; }
    bool IsContentSelected() const { return selectedContent != nullptr; }
    /// The entries among the children, in child order.
    std::vector<SelectableItem*> Items() const;

private:
    void Build(const std::vector<ISelectableContent*>& contents, const std::vector<bool>* interactableList);

    ToggleGroup* toggleGroup = nullptr;
    ISelectableContent* selectedContent = nullptr;
};

/// Lays out count entries (the selectors' children) in centred rows.
void ArrangeSelectorItems(SceneObject& parent, Vec2 spacing, int itemsPerRow);

}  // namespace rh
