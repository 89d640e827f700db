#pragma once

#include "platform/scene/ActionList.h"
#include "platform/scene/Component.h"

namespace rh {

/// One panel of the menu (the main menu, the naming panel, the settings). Its panels manager,
/// an ancestor, shows one panel at a time. `OnPanelActivate` runs each time the panel is
/// activated, showing it again included: a panel refreshes what it shows there.
class MenuPanel : public Component {
public:
    ActionList OnPanelActivate;

    /// Shows this panel through its manager (MenuPanelsManager::ShowPanel).
    void Show();
    /// Shows the object, then runs OnPanelActivate.
    void Activate();
    /// Hides the object.
    void Deactivate();
};

}  // namespace rh
