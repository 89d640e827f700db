#pragma once

#include <gtest/gtest.h>

#include "platform/app/AppHost.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/input/TouchLayer.h"
#include "platform/scene/Engine.h"
#include "shell/GameTypes.h"

namespace rh::test {

/// The shipped content loaded as the app loads it, with the scene "Main" built into an
/// engine that has the app's touch layer and host.
struct ShippedContent {
    ComponentRegistry registry;
    ContentLoader content{registry};
    Engine engine;
    TouchLayer& touch = engine.AddSystem<TouchLayer>();
    AppHost& host = engine.AddSystem<AppHost>();
    ContentFaults faults;

    ShippedContent() {
        RegisterEngineTypes(registry);
        RegisterGameTypes(registry);
        content.Load(ROLLHAVEN_TEST_CONTENT, faults);
        if (faults.empty()) content.Templates().LoadScene("Main", engine, &faults);
    }
};

}  // namespace rh::test
