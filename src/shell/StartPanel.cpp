/*
 * Runs the start panel's back event and finds the panel now in use.
 */
#include "shell/StartPanel.h"

#include "platform/scene/Engine.h"

namespace rh {

void StartPanel::Back() { OnBack.Invoke(&Object()); }

// Returns the first active and enabled match; with several, the engine's search order decides.
StartPanel* StartPanel::Shown(Engine& engine) {
    for (StartPanel* p : engine.FindObjectsOfType<StartPanel>())
        if (p->IsActiveAndEnabled()) return p;
    return nullptr;
}

}  // namespace rh
