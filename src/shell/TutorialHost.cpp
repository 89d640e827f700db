/*
 * Static shortcuts that look up the host in the engine's services at each call and forward to it,
 * so callers need no null test. Without a host the answers are the unscripted ones: not running,
 * step -1, everything open, and a cue is dropped.
 */
#include "shell/TutorialHost.h"

#include "platform/scene/Engine.h"

namespace rh {

TutorialHost* TutorialHost::Of(Engine& engine) { return engine.Services().Find<TutorialHost>(); }

bool TutorialHost::Running(Engine& engine) {
    const TutorialHost* host = Of(engine);
    return host && host->IsRunning();
}

int TutorialHost::StepNow(Engine& engine) {
    const TutorialHost* host = Of(engine);
    // CurrentStep means something only while running, so a host that is not running reads as -1,
    // the same as no host.
    return host && host->IsRunning() ? host->CurrentStep() : -1;
}

bool TutorialHost::OpenIn(Engine& engine, const std::vector<int>& unlockedSteps) {
    const TutorialHost* host = Of(engine);
    return !host || host->IsOpenIn(unlockedSteps);
}

bool TutorialHost::StorageOpen(Engine& engine) {
    const TutorialHost* host = Of(engine);
    return !host || host->IsStorageOpen();
}

void TutorialHost::Cue(Engine& engine, PlayCue cue, std::string_view name, int value) {
    if (TutorialHost* host = Of(engine)) host->Hear(cue, name, value);
}

}  // namespace rh
