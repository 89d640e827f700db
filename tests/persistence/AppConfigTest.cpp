/*
 * Checks which configuration AppConfig::Of finds for an engine, and how content values get into an
 * AppConfig. The lookup goes through the engine: a component in its scene answers for it, and the
 * defaults answer before one is added and after it is destroyed. Content takes another path, in
 * which the registry supplies a factory and a loader for each field name, and the test applies
 * them by hand without any engine.
 */
#include "persistence/AppConfig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/LoadContext.h"
#include "platform/scene/Engine.h"
#include "game/GameTypes.h"

namespace rh {
namespace {

// Of returns a reference, so it has to answer even when the engine holds no AppConfig; these are
// the values callers then read.
TEST(AppConfig, DefaultsHoldWithoutAScene) {
    Engine engine;
    EXPECT_EQ(AppConfig::Of(engine).targetFrameRate, 60);
    EXPECT_FALSE(AppConfig::Of(engine).multiTouchEnabled);
    EXPECT_EQ(AppConfig::Of(engine).gameSaveFileName, "auto.sav");
    EXPECT_EQ(AppConfig::Of(engine).gameSaveFileVersion, 1);
    EXPECT_EQ(AppConfig::Of(engine).gameSaveSerializationFormat, GameSaveSerializationFormat::JSON);
    EXPECT_EQ(AppConfig::Of(engine).profileSaveFileName, "profile.sav");
    EXPECT_EQ(AppConfig::Of(engine).profilesLocation, "__SavedProfiles");
    EXPECT_EQ(AppConfig::Of(engine).profileFileVersion, 1);
    EXPECT_EQ(AppConfig::Of(engine).appSettingsFileName, "__Settings");
    EXPECT_EQ(AppConfig::Of(engine).appSettingsFileVersion, 1);
    EXPECT_EQ(AppConfig::Of(engine).debugSettingsLocation, "__SavedPrefs");
    EXPECT_EQ(AppConfig::Of(engine).screenshotFileName, "QBTN_screenshot");
    EXPECT_EQ(AppConfig::Of(engine).msgCloudLoadedSuccess, "");
}

TEST(AppConfig, EachEngineFindsItsOwnAndForgetsItWhenDestroyed) {
    Engine engine;
    EXPECT_EQ(AppConfig::Of(engine).gameSaveFileVersion, 1);  // nothing in the scene yet
    SceneObject& holder = engine.CreateObject("Config");
    holder.SetActive(false);  // configuration is read even from a hidden object
    AppConfig& config = holder.AddComponent<AppConfig>();
    config.gameSaveFileVersion = 4;
    // Comparing addresses shows that Of returns the component itself and not a copy, so later
    // changes to its fields are seen by callers.
    EXPECT_EQ(&AppConfig::Of(engine), &config);
    EXPECT_EQ(AppConfig::Of(engine).gameSaveFileVersion, 4);

    Engine other;  // another game in the same process reads its own (here: the defaults)
    EXPECT_EQ(AppConfig::Of(other).gameSaveFileVersion, 1);
    EXPECT_EQ(AppConfig::Of(engine).gameSaveFileVersion, 4);

    // The value falls from 4 back to 1 as soon as Destroy is called, before the flush. The second
    // check, after the flush, makes sure the lookup still gives the defaults once destruction is
    // complete. From here on config must not be used.
    engine.Destroy(holder);
    EXPECT_EQ(AppConfig::Of(engine).gameSaveFileVersion, 1);
    engine.FlushDestroyed();
    EXPECT_EQ(AppConfig::Of(engine).gameSaveFileVersion, 1);
}

TEST(AppConfig, ContentSetsItsFields) {
    ComponentRegistry registry;
    // The types have to be registered first, or the lookup by name below finds nothing.
    RegisterGameTypes(registry);
    const TypeInfo<Component>* type = registry.FindComponentType("AppConfig");
    ASSERT_NE(type, nullptr);
    const nlohmann::json fields = {{"gameSaveFileName", "slot.sav"},
                                   {"gameSaveFileVersion", 3},
                                   {"gameSaveSerializationFormat", "Nodes"},
                                   {"multiTouchEnabled", true},
                                   {"msgCloudLoadError", "cloud_load_error"}};
    ContentFaults faults;
    // The context keeps plain pointers to the fault list and the registry, so both must live as
    // long as the loaders use it.
    LoadContext context;
    context.file = "scene.json";
    context.faults = &faults;
    context.registry = &registry;
    std::unique_ptr<Component> made = type->factory();
    for (const auto& [name, value] : fields.items()) {
        // An unknown field name ends the test here, before the end iterator could be dereferenced.
        auto loader = type->fields.find(name);
        ASSERT_NE(loader, type->fields.end()) << name;
        // The last argument is the value's path within the content, for example
        // "/gameSaveFileName".
        loader->second(*made, value, context, "/" + name);
    }
    EXPECT_TRUE(faults.empty());
    // A dynamic_cast to a reference throws if the factory made another type, so the checks below
    // can't run on the wrong object.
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
