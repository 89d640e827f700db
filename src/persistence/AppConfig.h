#pragma once

#include <cstdint>
#include <string>

#include "persistence/GameSaveSerializationFormat.h"
#include "platform/scene/Component.h"

namespace rh {

/// The configuration that names the stored files and their versions, and a few start-up
/// switches. The loaded scene holds one; designers set its fields there, the code only reads
/// them, through the static accessors.
///
/// The instance is found on first use by searching the current engine's scene (inactive
/// objects included) and then cached until it is destroyed. When no scene holds one (tests,
/// tools, a scene that forgot it) the accessors read a default-valued instance instead, and
/// search again on the next use, so a scene loaded later is still found.
class AppConfig : public Component {
public:
    ~AppConfig() override;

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

    /// The scene's instance, or the default-valued one (never null).
    static const AppConfig& Instance();

    static std::int32_t TargetFrameRate() { return Instance().targetFrameRate; }
    static bool MultiTouchEnabled() { return Instance().multiTouchEnabled; }
    static const std::string& GameSaveFileName() { return Instance().gameSaveFileName; }
    static std::int32_t GameSaveFileVersion() { return Instance().gameSaveFileVersion; }
    static GameSaveSerializationFormat GameSaveSerializationFormatUsed() {
        return Instance().gameSaveSerializationFormat;
    }
    static const std::string& ProfileSaveFileName() { return Instance().profileSaveFileName; }
    static const std::string& ProfilesLocation() { return Instance().profilesLocation; }
    static std::int32_t ProfileFileVersion() { return Instance().profileFileVersion; }
    static const std::string& AppSettingsFileName() { return Instance().appSettingsFileName; }
    static std::int32_t AppSettingsFileVersion() { return Instance().appSettingsFileVersion; }
    static const std::string& DebugSettingsLocation() { return Instance().debugSettingsLocation; }
    static const std::string& ScreenshotFileName() { return Instance().screenshotFileName; }
    static const std::string& MsgCloudLoadedSuccess() { return Instance().msgCloudLoadedSuccess; }
    static const std::string& MsgCloudLoadError() { return Instance().msgCloudLoadError; }

private:
    static AppConfig* cached_;
};

}  // namespace rh
