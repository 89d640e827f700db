#pragma once

#include <cstdint>
#include <string>

#include "persistence/GameSaveSerializationFormat.h"
#include "platform/scene/Component.h"

namespace rh {

/// The configuration that names the stored files and their versions, and a few start-up
/// switches. The loaded scene holds one; designers set its fields there, the code only reads
/// them, through Of(engine).
///
/// Each engine finds its own: the instance registers in its engine's services when it awakes,
/// and until then a search of the scene (inactive objects included) finds it. When no scene
/// holds one (tests, tools, a scene that forgot it) Of answers a default-valued instance and
/// searches again on the next use, so a scene loaded later is still found.
class AppConfig : public Component {
public:
    // Fields, named as content names them; the values are what a fresh component holds.
    std::int32_t targetFrameRate = 60;
    bool multiTouchEnabled = false;
    std::string gameSaveFileName = "auto.sav";
    /// The version a game save must carry to be loaded.
    std::int32_t gameSaveFileVersion = 1;
    GameSaveSerializationFormat gameSaveSerializationFormat = GameSaveSerializationFormat::JSON;
    std::string profileSaveFileName = "profile.sav";
    std::string profilesLocation = "__SavedProfiles";
    std::int32_t profileFileVersion = 1;
    std::string appSettingsFileName = "__Settings";
    std::int32_t appSettingsFileVersion = 1;
    std::string debugSettingsLocation = "__SavedPrefs";
    std::string screenshotFileName = "QBTN_screenshot";
    /// Localisation terms of the cloud messages; no default, set in the scene.
    std::string msgCloudLoadedSuccess;
    std::string msgCloudLoadError;

    /// The engine's instance (kept in its services), or the default-valued one (never null).
    static const AppConfig& Of(Engine& engine);
    /// A default-valued configuration, never attached to an object.
    static const AppConfig& Defaults();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace rh
