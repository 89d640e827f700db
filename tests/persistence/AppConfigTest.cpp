#include "persistence/AppConfig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/LoadContext.h"
#include "platform/scene/Engine.h"
#include "shell/GameTypes.h"

namespace rh {
namespace {

TEST(AppConfig, DefaultsHoldWithoutAScene) {
    Engine engine;
    EXPECT_EQ(AppConfig::TargetFrameRate(), 60);
    EXPECT_FALSE(AppConfig::MultiTouchEnabled());
    EXPECT_EQ(AppConfig::GameSaveFileName(), "auto.sav");
    EXPECT_EQ(AppConfig::GameSaveFileVersion(), 1);
    EXPECT_EQ(AppConfig::GameSaveSerializationFormatUsed(), GameSaveSerializationFormat::JSON);
    EXPECT_EQ(AppConfig::ProfileSaveFileName(), "profile.sav");
    EXPECT_EQ(AppConfig::ProfilesLocation(), "__SavedProfiles");
    EXPECT_EQ(AppConfig::ProfileFileVersion(), 1);
    EXPECT_EQ(AppConfig::AppSettingsFileName(), "__Settings");
    EXPECT_EQ(AppConfig::AppSettingsFileVersion(), 1);
    EXPECT_EQ(AppConfig::DebugSettingsLocation(), "__SavedPrefs");
    EXPECT_EQ(AppConfig::ScreenshotFileName(), "QBTN_screenshot");
    EXPECT_EQ(AppConfig::MsgCloudLoadedSuccess(), "");
}

TEST(AppConfig, SceneInstanceIsFoundCachedAndForgottenWhenDestroyed) {
    Engine engine;
    EXPECT_EQ(AppConfig::GameSaveFileVersion(), 1);  // nothing in the scene yet
    SceneObject& holder = engine.CreateObject("Config");
    holder.SetActive(false);  // configuration is read even from a hidden object
    AppConfig& config = holder.AddComponent<AppConfig>();
    config.gameSaveFileVersion = 4;
    EXPECT_EQ(&AppConfig::Instance(), &config);
    EXPECT_EQ(AppConfig::GameSaveFileVersion(), 4);

    engine.Destroy(holder);
    EXPECT_EQ(AppConfig::GameSaveFileVersion(), 1);
    engine.FlushDestroyed();
    EXPECT_EQ(AppConfig::GameSaveFileVersion(), 1);
}

TEST(AppConfig, ContentSetsItsFields) {
    ComponentRegistry registry;
    RegisterGameTypes(registry);
    const TypeInfo<Component>* type = registry.FindComponentType("AppConfig");
    ASSERT_NE(type, nullptr);
    const nlohmann::json fields = {{"gameSaveFileName", "slot.sav"},
                                   {"gameSaveFileVersion", 3},
                                   {"gameSaveSerializationFormat", "Nodes"},
                                   {"multiTouchEnabled", true},
                                   {"msgCloudLoadError", "cloud_load_error"}};
    ContentFaults faults;
    LoadContext context;
    context.file = "scene.json";
    context.faults = &faults;
    context.registry = &registry;
    std::unique_ptr<Component> made = type->factory();
    for (const auto& [name, value] : fields.items()) {
        auto loader = type->fields.find(name);
        ASSERT_NE(loader, type->fields.end()) << name;
        loader->second(*made, value, context, "/" + name);
    }
    EXPECT_TRUE(faults.empty());
    const auto& config = dynamic_cast<const AppConfig&>(*made);
    EXPECT_EQ(config.gameSaveFileName, "slot.sav");
    EXPECT_EQ(config.gameSaveFileVersion, 3);
    EXPECT_EQ(config.gameSaveSerializationFormat, GameSaveSerializationFormat::Nodes);
    EXPECT_TRUE(config.multiTouchEnabled);
    EXPECT_EQ(config.msgCloudLoadError, "cloud_load_error");
    EXPECT_EQ(config.profileSaveFileName, "profile.sav");  // untouched fields keep their default
}

}  // namespace
}  // namespace rh
