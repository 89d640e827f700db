/*
 * Passes a quit request to the engine's AppHost, looked up at each call.
 */
#include "shell/AppQuit.h"

#include "platform/app/AppHost.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"

namespace rh {

void AppQuit::Quit() {
    if (auto* host = GetEngine().GetSystem<AppHost>())
        host->RequestQuit();
    else
        Log::Info("quit asked for, but no front end runs this engine");
}

}  // namespace rh
