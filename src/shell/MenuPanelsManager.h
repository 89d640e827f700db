#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

namespace rh {

class MenuPanel;

/// Shows exactly one of the menu panels under it. When it is enabled it hides every panel
/// under it and shows `startingPanel`.
class MenuPanelsManager : public Component {
public:
    MenuPanel* startingPanel = nullptr;

    MenuPanel* ActivePanel() const { return activePanel_; }
    /// Finds the manager among the panel's ancestors and shows the panel there; nothing for no
    /// panel or a panel without a manager.
    static void ShowPanel(MenuPanel* panel);
    /// Deactivates the active panel, if any, then makes panel the active one and activates it
    /// (showing the active panel again re-runs its activation). Nothing for no panel.
    void Show(MenuPanel* panel);
    /// Raised after a panel was shown.
    Signal<MenuPanel*> OnPanelShown;

protected:
    void OnEnable() override;

private:
    MenuPanel* activePanel_ = nullptr;
};

}  // namespace rh
