#pragma once

#include "platform/input/KeyInput.h"
#include "platform/scene/Component.h"

namespace rh {

/// Quits the app (through the engine's AppHost) when its key goes down, while it is enabled.
class KeyQuit : public Component {
public:
    KeyCode Key = KeyCode::Escape;

protected:
    void Update() override;
};

}  // namespace rh
