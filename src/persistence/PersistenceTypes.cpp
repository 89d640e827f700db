#include "persistence/PersistenceTypes.h"

#include "persistence/AppConfig.h"
#include "platform/content/ComponentRegistry.h"

namespace rh {

void RegisterPersistenceTypes(ComponentRegistry& registry) {
    registry.Enum<GameSaveSerializationFormat>({{"Binary", GameSaveSerializationFormat::Binary},
                                                {"JSON", GameSaveSerializationFormat::JSON},
                                                {"Nodes", GameSaveSerializationFormat::Nodes}});
    registry.Register<AppConfig>("AppConfig")
        .Field("targetFrameRate", &AppConfig::targetFrameRate)
        .Field("multiTouchEnabled", &AppConfig::multiTouchEnabled)
        .Field("gameSaveFileName", &AppConfig::gameSaveFileName)
        .Field("gameSaveFileVersion", &AppConfig::gameSaveFileVersion)
        .Field("gameSaveSerializationFormat", &AppConfig::gameSaveSerializationFormat)
        .Field("profileSaveFileName", &AppConfig::profileSaveFileName)
        .Field("profilesLocation", &AppConfig::profilesLocation)
        .Field("profileFileVersion", &AppConfig::profileFileVersion)
        .Field("appSettingsFileName", &AppConfig::appSettingsFileName)
        .Field("appSettingsFileVersion", &AppConfig::appSettingsFileVersion)
        .Field("debugSettingsLocation", &AppConfig::debugSettingsLocation)
        .Field("screenshotFileName", &AppConfig::screenshotFileName)
        .Field("msgCloudLoadedSuccess", &AppConfig::msgCloudLoadedSuccess)
        .Field("msgCloudLoadError", &AppConfig::msgCloudLoadError);
}

}  // namespace rh
