/*
 * Ties the text names used in content to the C++ types, fields, actions and enumerators of
 * persistence. One call makes all the registrations on the registry it is given; nothing is kept
 * here.
 */
#include "persistence/PersistenceTypes.h"

#include "persistence/AppConfig.h"
#include "persistence/CloudPromptController.h"
#include "persistence/MenuCloudController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace rh {

void RegisterPersistenceTypes(ComponentRegistry& registry) {
    // The game save accepts JSON only, yet the other two names are registered as well, so a
    // configuration can name them and the failure comes at saving or loading.
    registry.Enum<GameSaveSerializationFormat>({{"Binary", GameSaveSerializationFormat::Binary},
                                                {"JSON", GameSaveSerializationFormat::JSON},
                                                {"Nodes", GameSaveSerializationFormat::Nodes}});
    // The compiler checks the member pointers but not the strings. Renaming a member therefore
    // needs a change here, while changing a string changes the name that content has to use.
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
    registry.Register<CloudPromptController>("CloudPromptController")
        .Field("MainMenu", &CloudPromptController::MainMenu)
        .Field("EmpireName", &CloudPromptController::EmpireName)
        .Field("GlobalScoreCounter", &CloudPromptController::GlobalScoreCounter)
        .Field("GamesPlayedCounter", &CloudPromptController::GamesPlayedCounter)
        .Action("UseCloud", &CloudPromptController::UseCloud)
        .Action("UseLocal", &CloudPromptController::UseLocal)
        .Action("Hide", &CloudPromptController::Hide);
    // The three fields start as null and the controller tests each before use, so content may
    // leave them out. Running the action starts a check at once, besides the one that Update makes
    // after enabling; the later of the two gets the higher id and its answer counts.
    registry.Register<MenuCloudController>("MenuCloudController")
        .Field("LoadingIndicator", &MenuCloudController::LoadingIndicator)
        .Field("CloudUnavailablePrompt", &MenuCloudController::CloudUnavailablePrompt)
        .Field("CloudAvailablePrompt", &MenuCloudController::CloudAvailablePrompt)
        .Action("OnEnteringToMenu", &MenuCloudController::OnEnteringToMenu);
}

}  // namespace rh
