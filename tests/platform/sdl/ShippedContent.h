#pragma once

#include <gtest/gtest.h>

#include "platform/app/AppHost.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/i18n/LocalizationLoader.h"
#include "platform/i18n/LocalizationTable.h"
#include "platform/input/TouchLayer.h"
#include "platform/scene/Engine.h"
#include "shell/AppText.h"
#include "game/GameTypes.h"

namespace rh::test {

/// The shipped content loaded as the app loads it (its languages too, English current), with
/// the scene "Main" built into an engine that has the app's touch layer and host.
struct ShippedContent {
    LocalizationTable localization;
    ComponentRegistry registry;
    ContentLoader content{registry};
    Engine engine;
    TouchLayer& touch = engine.AddSystem<TouchLayer>();
    AppHost& host = engine.AddSystem<AppHost>();
    ContentFaults faults;

    ShippedContent() {
        for (auto& f : LocalizationLoader::LoadFolder(localization, std::string(ROLLHAVEN_TEST_CONTENT) + "/i18n"))
            faults.push_back(std::move(f));
        engine.Services().Provide<LocalizationTable>(&localization);
        RegisterEngineTypes(registry);
        RegisterGameTypes(registry);
        content.Load(ROLLHAVEN_TEST_CONTENT, faults);
        if (faults.empty()) content.Templates().LoadScene("Main", engine, &faults);
    }
    ~ShippedContent() { engine.Services().Withdraw<LocalizationTable>(&localization); }
    ShippedContent(const ShippedContent&) = delete;
    ShippedContent& operator=(const ShippedContent&) = delete;
};

}  // namespace rh::test
