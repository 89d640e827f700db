#pragma once

#include "platform/scene/Component.h"

namespace rh {

/// Lets content quit the app: `Quit` asks the engine's AppHost (the front end) to close.
/// Without a host (tests, a bot run) it only logs that nothing can quit.
class AppQuit : public Component {
public:
    void Quit();
};

}  // namespace rh
