#include "shell/GameTypes.h"

#include "game/GameEvent.h"
#include "game/GameEventListener.h"
#include "game/GamePlayMofifiersController.h"
#include "persistence/AppConfig.h"
#include "platform/content/ComponentRegistry.h"
#include "shell/TouchFingerSet.h"
#include "shell/TouchFingerTap.h"
#include "shell/TouchFingerUp.h"

namespace rh {

namespace {

void RegisterEvents(ComponentRegistry& registry) {
    registry.RegisterAsset<GameEvent>("GameEvent").Action("Trigger", &GameEvent::Trigger);
    registry.Register<GameEventListener>("GameEventListener")
        .Field("Event", &GameEventListener::Event)
        .Field("Response", &GameEventListener::Response);
}

void RegisterTouchHandlers(ComponentRegistry& registry) {
    registry.Register<TouchFingerSet>("TouchFingerSet").Field("OnFingerSet", &TouchFingerSet::OnFingerSet);
    registry.Register<TouchFingerTap>("TouchFingerTap")
        .Field("IsOverlapBlocked", &TouchFingerTap::IsOverlapBlocked)
        .Field("OnTapped", &TouchFingerTap::OnTapped);
    registry.Register<TouchFingerUp>("TouchFingerUp").Field("OnFingerUp", &TouchFingerUp::OnFingerUp);
}

void RegisterPersistence(ComponentRegistry& registry) {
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

void RegisterGameFlow(ComponentRegistry& registry) {
    // Its list starts empty and is changed only by play; content just places it on the empire.
    registry.Register<GamePlayMofifiersController>("GamePlayMofifiersController");
}

}  // namespace

void RegisterGameTypes(ComponentRegistry& registry) {
    RegisterEvents(registry);
    RegisterTouchHandlers(registry);
    RegisterPersistence(registry);
    RegisterGameFlow(registry);
}

}  // namespace rh
