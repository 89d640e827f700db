/*
 * Searches the engine's menus and returns the first active and enabled one.
 */
#include "shell/MainMenu.h"

#include "platform/scene/Engine.h"

namespace rh {

MainMenu* MainMenu::Shown(Engine& engine) {
    for (MainMenu* m : engine.FindObjectsOfType<MainMenu>())
        if (m->IsActiveAndEnabled()) return m;
    return nullptr;
}

}  // namespace rh
