#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Step.h"

namespace rh {

class AppSettings;

/// The application's controller in the main scene: at its start it applies the configuration
/// (multi-touch), hands the player's sound and music levels to the audio and starts the menu
/// music. It also offers the platform services, each reached through the engine, so a game
/// without a front end (tests, headless runs) simply lacks them:
///
/// - Alert: the in-game alert popup (the engine's NativeAlert service), else the log;
/// - QuitApp / MinimizeApp: asks the front end (AppHost) to quit / to iconify the window;
/// - SaveScreenshot: the next drawn frame as "<screenshotFileName>.png" in the data folder's
///   screenshots (the engine's ScreenshotService), logged;
/// - SaveScreenshotAndShare: the same, then the player is shown the file's path with the
///   message (a desktop has no share sheet).
class AppController : public Component {
public:
    /// The app's settings (the engine's AppSettings service), found at start when unset.
    AppSettings* Settings = nullptr;

    static AppController* Instance(Engine& engine);

    static void Alert(Engine& engine, const std::string& captionTerm, const std::string& message);
    static void QuitApp(Engine& engine);
    static void MinimizeApp(Engine& engine);
    static void SaveScreenshot(Engine& engine);
    static void SaveScreenshotAndShare(Engine& engine, const std::string& sharingMessage);

    // The same as content actions.
    void Quit() { QuitApp(GetEngine()); }
    void Minimize() { MinimizeApp(GetEngine()); }
    void Screenshot() { SaveScreenshot(GetEngine()); }

    /// Hands the settings' levels to the audio (the settings panel calls it after a change too).
    void ApplyLevels();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace rh
