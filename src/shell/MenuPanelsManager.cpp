/*
 * Switches between menu panels, tracking the active one so that it can be hidden before the next
 * is shown.
 */
#include "shell/MenuPanelsManager.h"

#include "platform/scene/SceneObject.h"
#include "shell/MenuPanel.h"

namespace rh {

void MenuPanelsManager::ShowPanel(MenuPanel* panel) {
    if (!panel) return;
    // Starts at the parent, and the nearest manager upwards wins.
    for (SceneObject* o = panel->Object().Parent(); o; o = o->Parent())
        if (auto* manager = o->GetComponent<MenuPanelsManager>()) {
            manager->Show(panel);
            return;
        }
}

void MenuPanelsManager::Show(MenuPanel* panel) {
    if (!panel) return;
    if (activePanel_ && !activePanel_->IsDestroyed()) activePanel_->Deactivate();
    // Set before Activate, so the panel's own actions already see it as ActivePanel.
    activePanel_ = panel;
    panel->Activate();
    OnPanelShown.Emit(panel);
}

void MenuPanelsManager::OnEnable() {
    for (MenuPanel* panel : Object().GetComponentsInChildren<MenuPanel>(true))
        if (&panel->Object() != &Object()) panel->Deactivate();
    // Everything is hidden by now; with no startingPanel it stays so.
    activePanel_ = nullptr;
    Show(startingPanel);
}

}  // namespace rh
