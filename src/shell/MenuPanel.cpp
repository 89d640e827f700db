/*
 * Routes showing through the manager, while Activate and Deactivate switch the object itself.
 * Activate shows it before running the actions.
 */
#include "shell/MenuPanel.h"

#include "platform/scene/SceneObject.h"
#include "shell/MenuPanelsManager.h"

namespace rh {

void MenuPanel::Show() { MenuPanelsManager::ShowPanel(this); }

void MenuPanel::Activate() {
    Object().SetActive(true);
    OnPanelActivate.Invoke(&Object());
}

void MenuPanel::Deactivate() { Object().SetActive(false); }

}  // namespace rh
