#include "shell/StartPanel.h"

#include "platform/scene/Engine.h"

namespace rh {

void StartPanel::Back() { OnBack.Invoke(&Object()); }

StartPanel* StartPanel::Shown() {
    if (!Engine::HasCurrent()) return nullptr;
    for (StartPanel* p : Engine::Current().FindObjectsOfType<StartPanel>())
        if (p->IsActiveAndEnabled()) return p;
    return nullptr;
}

}  // namespace rh
