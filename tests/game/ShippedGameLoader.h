#pragma once

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/scene/Engine.h"
#include "shell/GameTypes.h"

namespace rh::test {

/// Loads the shipped content as the app does: every engine and game type registered, then the
/// start scene and the game scene built into the engine. Returns the faults (none expected).
inline ContentFaults LoadShippedGame(ComponentRegistry& registry, ContentLoader& content, Engine& engine) {
    ContentFaults faults;
    RegisterEngineTypes(registry);
    RegisterGameTypes(registry);
    content.Load(ROLLHAVEN_TEST_CONTENT, faults);
    content.Templates().LoadScene("Main", engine, &faults);
    content.Templates().LoadScene("Gameplay", engine, &faults);
    return faults;
}

}  // namespace rh::test
