#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "persistence/GameSaveManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/SceneLoadOperation.h"
#include "platform/i18n/LocalizationTable.h"
#include "platform/scene/Engine.h"

#include <memory>

namespace rh {

class AppSettings;
class KeyValueStore;
class LocalGameServices;
class NativeAlert;
class PersistentStores;
class ProfilesManager;

/// What the command line chose.
struct AppOptions {
    bool headless = false;
    bool checkContent = false;
    /// Frames to tick: headless (default 60) or before a screenshot (default 2); -1 = default.
    int frames = -1;
    /// With a path: render off-screen and write a PNG there.
    std::string screenshot;
    /// WxH in pixels for the screenshot.
    std::string size = "540x960";
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> contentDir;
    std::optional<std::filesystem::path> dataDir;
    std::string scene = "Main";
    /// With --screenshot: a template shown over the start scene (popups through their layer).
    std::string showTemplate;
    /// The scene of the game, loaded with the start scene when the content has it.
    std::string gameScene = "Gameplay";
    /// "random" runs the bot (headless only).
    std::string bot;
    int games = 1;
    int villageSetId = 0;
    /// --set all: game K plays the set (K-1) mod (number of sets).
    bool allSets = false;
    /// --report FILE: the bot's report (BotReport) written after the run.
    std::string report;
    bool instantRoll = false;
    /// Stop the bot after this many actions, keeping the save; -1: never.
    long long botActions = -1;
    bool resume = false;
    /// Where the game save is kept: the data folder (default), memory (--memory-store) or
    /// nowhere (--no-save).
    GameSaveStore saveStore = GameSaveStore::Disk;
    /// With --bot and --screenshot: when the bot stops, a building shape is dragged by finger
    /// events over a place of the sheet where it fits, and the frame is taken with the finger
    /// still held (the fit shown on the boxes).
    bool dragShot = false;
    /// Print the active profile's XML text and exit (1 when there is none or it cannot be read).
    bool printProfile = false;
    /// The folder that holds the cloud copy of the profile, for this run (else the settings').
    std::optional<std::filesystem::path> cloudDir;
    /// The nick of the profile made when there is none; with a profile, its new nick.
    std::string profileName;
    /// With --screenshot: the menu panel (by object name) shown in the frame.
    std::string showPanel;
    /// The bot starts as a player does: the loading scene, the naming panel, the menu's buttons.
    bool fromMenu = false;
};

/// The program: one registry of content types, one engine, the content loaded from one
/// folder. Front ends and bots build on it: Start, then tick the engine.
class App {
public:
    App(AppOptions options, const char* argv0);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Runs the chosen mode; returns the process exit code: 0 success, 1 a reported fault,
    /// 2 bad options or a missing folder, kExitNothingToResume for --resume without a save.
    int Run();

    static constexpr int kExitNothingToResume = 3;

    ComponentRegistry& Registry() { return registry_; }
    Engine& GetEngine() { return engine_; }
    ContentLoader& Content() { return content_; }
    LocalizationTable& Localization() { return localization_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }

    /// The content folder: --content, else the one found beside the executable.
    std::optional<std::filesystem::path> ContentDir() const;
    /// Loads the content and builds the start scenes. With the loading scene (a window, or the
    /// bot --from-menu) that scene alone starts, and its loader builds the rest over frames;
    /// otherwise the start and game scenes are built at once, held inactive until
    /// ActivateScenes (after the stores are open, so nothing wakes without them). False (after
    /// logging why) on any fault.
    bool Start();
    /// Wakes the scenes Start built (nothing with the loading scene).
    void ActivateScenes();
    /// Whether this run starts with the loading scene.
    bool UsesLoadingScene() const;
    /// Finds and creates the data folder and opens the log file in it. False, with a message
    /// on stderr, when the folder cannot be made.
    bool OpenDataFolder();

    /// Opens the key-value store, loads the settings (defaults saved on first start), sets up
    /// the cloud folder and the profile stores, and provides them in the engine's services.
    /// False, with a message on stderr, when the store cannot be opened.
    bool OpenStores();
    /// Loads the active profile; makes one when there is none (a profile file that cannot be
    /// read is kept aside first, and the player told), or renames it for --profile-name.
    void StartProfiles();

    AppSettings* Settings() const { return settings_.get(); }
    ProfilesManager* Profiles() const { return profiles_.get(); }

private:
    int RunPrintProfile();
    int RunHeadless();
    int RunBot();
    /// --drag-shot: a shape dragged over a place where it fits and held there; false (with a
    /// message) when no shape fits now.
    bool DragToHold();
    int RunScreenshot();
    int RunWindow();
    /// Opens the stores and the profiles once the loading scene has built the game's scenes.
    void OnScenesBuilt();
    /// The alert StartProfiles had for the player, shown once the scenes are awake.
    void ShowPendingAlert();
    /// The language of the system's locale (LC_ALL, LC_MESSAGES, LANG) when the tables hold it.
    std::string SystemLanguage() const;

    AppOptions options_;
    std::filesystem::path executableDir_;
    std::filesystem::path dataDir_;
    // The stores outlive the engine: components may still reach them while it is torn down.
    std::unique_ptr<KeyValueStore> keyValues_;
    std::unique_ptr<AppSettings> settings_;
    std::unique_ptr<NativeAlert> alert_;
    std::unique_ptr<PersistentStores> stores_;
    std::unique_ptr<ProfilesManager> profiles_;
    std::unique_ptr<LocalGameServices> gameServices_;
    ComponentRegistry registry_;
    LocalizationTable localization_;
    Engine engine_;
    /// The game's save service with the data folder, once the folder is open.
    std::optional<GameSaveManager> saves_;
    ContentLoader content_;
    std::unique_ptr<SceneLoadOperation> sceneLoad_;
    /// The stores could not be opened after the loading scene built the game (exit code 2).
    bool storesFailed_ = false;
    /// Caption term and message of an alert waiting for the scenes.
    std::optional<std::pair<std::string, std::string>> pendingAlert_;
};

}  // namespace rh
