/*
 * Asks the host to quit on key down; the press is consumed first, even when there is no AppHost to
 * ask.
 */
#include "shell/KeyQuit.h"

#include "platform/app/AppHost.h"
#include "platform/scene/Engine.h"

namespace rh {

void KeyQuit::Update() {
    KeyInput* keys = GetEngine().GetSystem<KeyInput>();
    if (!keys || !keys->GetKeyDown(Key)) return;
    keys->Consume(Key);
    if (auto* host = GetEngine().GetSystem<AppHost>()) host->RequestQuit();
}

}  // namespace rh
