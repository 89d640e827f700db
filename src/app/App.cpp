#include "App.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform/app/AppHost.h"
#include "platform/app/StandardSystems.h"
#include "platform/content/ContentLocator.h"
#include "platform/content/EngineTypes.h"
#include "platform/i18n/LocalizationLoader.h"
#include "platform/input/TouchLayer.h"
#include "platform/log/Log.h"
#include "persistence/AppConfig.h"
#include "persistence/AppSettings.h"
#include "tutorial/TutorialController.h"
#include "game/GameSaveFile.h"
#include "persistence/GameSaveManager.h"
#include "persistence/PersistentStores.h"
#include "persistence/ProfilesManager.h"
#include "platform/gameservices/LocalGameServices.h"
#include "progression/AchievementsConfig.h"
#include "persistence/XorHash.h"
#include "platform/storage/FolderSavedGames.h"
#include "platform/storage/KeyValueStore.h"
#include "sheet/SOElementsLibrary.h"
#include "shell/PopupAlert.h"
#include "platform/storage/DataFolder.h"
#include "shell/AppText.h"
#include "shell/ContentAudit.h"
#include "abilities/AbilityContentCheck.h"
#include "game/GamePlayController.h"
#include "game/bot/BotShapeDrag.h"
#include "village/BuildingShapeController.h"
#include "game/EmpireController.h"
#include "game/bot/BotReport.h"
#include "game/bot/RandomBot.h"
#include "game/bot/TutorialBot.h"
#include "shell/FadeImage.h"
#include "game/GameTypes.h"
#include "shell/PopupsManager.h"
#include "game/bot/MenuBot.h"
#include "shell/MainSceneLoader.h"
#include "shell/MenuPanel.h"

#ifdef ROLLHAVEN_HAS_SDL
#include "app/TemplatePreview.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlMixerAudio.h"
#include "platform/sdl/SdlScreenshotService.h"
#include "platform/sdl/TouchLayerSink.h"
#include "platform/sdl/WindowFrontEnd.h"
#endif

namespace rh {

namespace {
/// The scene a player's start begins with: the loading bar, which builds the others.
const std::string kLoadingScene = "Loading";
/// The localisation tables' folder inside the content folder.
constexpr const char* kI18nFolder = "i18n";

/// Loads the localisation tables, naming each faulty file relative to the content folder as
/// every other content fault does.
void LoadLocalization(LocalizationTable& table, const std::filesystem::path& contentDir, ContentFaults& faults) {
    for (auto& f : LocalizationLoader::LoadFolder(table, contentDir / kI18nFolder)) {
        std::error_code ec;
        const auto relative = std::filesystem::relative(f.file, contentDir, ec);
        if (!ec && !relative.empty()) f.file = relative.string();
        faults.push_back(std::move(f));
    }
}
}  // namespace

App::~App() = default;

App::App(AppOptions options, const char* argv0)
    : options_(std::move(options)), executableDir_(ContentLocator::ExecutableDir(argv0)),
      content_(registry_) {
    RegisterEngineTypes(registry_);
    RegisterGameTypes(registry_);
    // The game's texts come from the app's table, which the engine offers as a service.
    engine_.Services().Provide<LocalizationTable>(&localization_);
    // The loading scene builds the game's scenes from the app's templates.
    engine_.Services().Provide<TemplateLibrary>(&content_.Templates());
    if (options_.seed) engine_.Rng().Seed(*options_.seed);
    StandardSystems::AddTo(engine_);
    content_.AddCheck([](const std::filesystem::path& contentDir, ContentFaults& faults) {
        LocalizationTable scratch;
        LoadLocalization(scratch, contentDir, faults);
    });
    ContentAudit::AddTo(content_);
    AbilityContentCheck::AddTo(content_);
}

bool App::OpenDataFolder() {
    try {
        dataDir_ = DataFolder::Open(options_.dataDir ? options_.dataDir->string() : std::string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rollhaven: %s\n", e.what());
        return false;
    }
    saves_.emplace(engine_, options_.saveStore, dataDir_);
    if (!Log::SetFile((dataDir_ / "rollhaven.log").string()))
        Log::Warning("Unable to open the log file in " + dataDir_.string());
    return true;
}

bool App::OpenStores() {
    try {
        keyValues_ = std::make_unique<KeyValueStore>(dataDir_);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rollhaven: %s\n", e.what());
        return false;
    }
    AppSettings::Config config;
    config.key = AppConfig::Of(engine_).appSettingsFileName;
    config.version = AppConfig::Of(engine_).appSettingsFileVersion;
    // The first start speaks the system's language; the language kept in the settings (the
    // one last chosen) wins afterwards.
    if (const std::string system = SystemLanguage(); !system.empty()) localization_.SetLanguage(system);
    config.languageName = localization_.CurrentLanguage();
    if (const TutorialController* tutorial = TutorialController::Instance(engine_))
        config.menuHintsCount = tutorial->StepsInformations.size();
    settings_ = std::make_unique<AppSettings>(keyValues_.get(), config);
    settings_->Start();
    if (!settings_->Current.LanguageName.empty() && settings_->Current.LanguageName != localization_.CurrentLanguage())
        localization_.SetLanguage(settings_->Current.LanguageName);
    if (settings_->BrokenTextKeptAs())
        std::fprintf(stderr, "rollhaven: the settings could not be read; the defaults are used (the old text is kept "
                             "under '%s')\n", settings_->BrokenTextKeptAs()->c_str());

    // The cloud folder: the command line's for this run, else the one the settings name.
    std::filesystem::path cloud = options_.cloudDir ? *options_.cloudDir : std::filesystem::path(settings_->Current.CloudFolder);
    if (!cloud.empty()) {
        std::error_code ec;
        const auto absolute = std::filesystem::absolute(cloud, ec);
        if (!ec) cloud = absolute;
        Log::Info("Cloud saves go to the folder " + cloud.string());
    }
    auto& savedGames = engine_.AddSystem<FolderSavedGames>(cloud);
    alert_ = std::make_unique<PopupAlert>(engine_, content_.Templates());
    stores_ = std::make_unique<PersistentStores>(dataDir_, *keyValues_, &savedGames, alert_.get(),
                                                 AppConfig::Of(engine_).profileSaveFileName);
    // A run that keeps no game save on disk (--no-save, --memory-store) writes no profile either.
    if (options_.saveStore != GameSaveStore::Disk) stores_->KeepProfileInMemory();
    if (!AppConfig::Of(engine_).msgCloudLoadedSuccess.empty()) stores_->msgCloudLoadedSuccess = AppConfig::Of(engine_).msgCloudLoadedSuccess;
    if (!AppConfig::Of(engine_).msgCloudLoadError.empty()) stores_->msgCloudLoadError = AppConfig::Of(engine_).msgCloudLoadError;

    engine_.Services().Provide<AppSettings>(settings_.get());
    engine_.Services().Provide<NativeAlert>(alert_.get());
    engine_.Services().Provide<PersistentStores>(stores_.get());
    return true;
}

void App::StartProfiles() {
    // The progress list follows the village-set library, in its order of ids.
    std::vector<std::int32_t> setIds;
    if (const GamePlayController* game = GamePlayController::Instance(engine_); game && game->VillagesLibrary)
        for (const auto& entry : game->VillagesLibrary->Elements) setIds.push_back(entry.first);
    Profile::Settings active;
    if (!options_.profileName.empty()) active.nick = options_.profileName;
    profiles_ = std::make_unique<ProfilesManager>(stores_.get(), setIds, active);
    engine_.Services().Provide<ProfilesManager>(profiles_.get());
    // The desktop's game services keep the achievements and the leaderboard in the data
    // folder (in memory for a run that writes no save); every rise of the global score is reported there.
    gameServices_ = std::make_unique<LocalGameServices>(dataDir_);
    if (options_.saveStore != GameSaveStore::Disk) gameServices_->KeepInMemory();
    gameServices_->Initialise();
    engine_.Services().Provide<GameServices>(gameServices_.get());
    AchievementsConfig::ReportGlobalScoreRises(engine_, *profiles_);
    profiles_->Start();
    Profile& profile = *profiles_->ActivePlayerProfile();
    if (const auto& kept = profile.BrokenFileKeptAs()) {
        const std::string message = "The profile file could not be read. It was kept as " + *kept +
                                    " and a new profile was made.";
        std::fprintf(stderr, "rollhaven: %s\n", message.c_str());
        // Told once the scenes are awake (their popups layer shows it).
        pendingAlert_ = {"profile_broken_title", AppText::Translate(engine_, "profile_broken_text") + "\n" + *kept};
    }
    if (profile.IsCreationBlocked()) {
        std::fprintf(stderr, "rollhaven: the profile file cannot be read nor moved aside; the game is played "
                             "without a profile this time\n");
        return;
    }
    // A missing profile is named by the player on the menu's naming panel. The bot that starts
    // games directly, and --profile-name, make it at once (with that nick, else the default
    // one); --profile-name renames an existing one.
    const bool makeNow = !options_.profileName.empty() || (!options_.bot.empty() && !options_.fromMenu);
    if (!profile.IsCreated() && makeNow) {
        profile.CreateBlank();
        Log::Info("A new profile '" + profile.Nick() + "' was made");
    } else if (!options_.profileName.empty() && options_.profileName != profile.Nick()) {
        profile.Rename(options_.profileName);
    }
}

int App::RunPrintProfile() {
    std::filesystem::path folder;
    try {
        folder = DataFolder::Locate(options_.dataDir ? options_.dataDir->string() : std::string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rollhaven: %s\n", e.what());
        return 1;
    }
    const std::string& name = AppConfig::Of(engine_).profileSaveFileName;
    try {
        const FileStore files(folder);
        if (!files.Exists(name)) {
            std::fprintf(stderr, "rollhaven: there is no profile in %s\n", folder.string().c_str());
            return 1;
        }
        const std::vector<std::uint8_t> bytes = files.Read(name);
        // Printed as stored, once it is known to read as a profile.
        const std::string text = XorHash::DecodeBin(bytes);
        (void)PersistentStores::ProfileDecode(bytes);
        std::fwrite(text.data(), 1, text.size(), stdout);
        if (text.empty() || text.back() != '\n') std::fputc('\n', stdout);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rollhaven: the profile %s cannot be read: %s\n", (folder / name).string().c_str(),
                     e.what());
        return 1;
    }
}

std::optional<std::filesystem::path> App::ContentDir() const {
    if (options_.contentDir) return options_.contentDir;
    return ContentLocator::Find(executableDir_);
}

bool App::Start() {
    const auto dir = ContentDir();
    if (!dir) return false;
    ContentFaults faults;
    content_.Load(*dir, faults);
    LoadLocalization(localization_, *dir, faults);
    const auto scenes = content_.Templates().SceneNames();
    const std::string& first = UsesLoadingScene() ? kLoadingScene : options_.scene;
    // A missing start scene is named by its file, as every other content fault is.
    if (faults.empty() && std::find(scenes.begin(), scenes.end(), first) == scenes.end())
        faults.push_back({"scenes/" + first + ".json", "", "missing: the game starts with this scene"});
    if (faults.empty() && UsesLoadingScene()) {
        content_.Templates().LoadScene(first, engine_, &faults);
        for (MainSceneLoader* loader : engine_.FindObjectsOfType<MainSceneLoader>(true)) {
            loader->OnScenesBuilt.Connect([this] { OnScenesBuilt(); });
            loader->OnLoaded.Connect([this] { ShowPendingAlert(); });
        }
    } else if (faults.empty()) {
        std::vector<std::string> build{options_.scene};
        if (options_.gameScene != options_.scene &&
            std::find(scenes.begin(), scenes.end(), options_.gameScene) != scenes.end())
            build.push_back(options_.gameScene);
        sceneLoad_ = std::make_unique<SceneLoadOperation>(content_.Templates(), engine_, std::move(build));
        while (sceneLoad_->Step()) {
        }
        faults.insert(faults.end(), sceneLoad_->Faults().begin(), sceneLoad_->Faults().end());
    }
    for (const auto& f : faults) Log::Warning("content fault: " + f.ToString());
    return faults.empty();
}

bool App::UsesLoadingScene() const {
    // A window shows the loading bar; so does the bot that starts where a player does. The
    // other runs (headless, screenshots, a chosen start scene) build their scenes at once.
    if (options_.scene != "Main") return false;
    if (options_.fromMenu) return true;
    return !options_.headless && options_.screenshot.empty() && !options_.checkContent;
}

void App::ActivateScenes() {
    if (sceneLoad_) sceneLoad_->Activate();
    ShowPendingAlert();
}

void App::ShowPendingAlert() {
    if (!pendingAlert_ || !alert_) return;
    alert_->Show(pendingAlert_->first, pendingAlert_->second);
    pendingAlert_.reset();
}

void App::OnScenesBuilt() {
    if (!OpenStores()) {
        storesFailed_ = true;
        if (auto* host = engine_.GetSystem<AppHost>()) host->RequestQuit();
        return;
    }
    StartProfiles();
}

std::string App::SystemLanguage() const {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) {
            locale = value;
            break;
        }
    // "fr_FR.UTF-8" → "fr"; "C" and "POSIX" name no language.
    const std::string code = locale.substr(0, locale.find_first_of("_.@"));
    for (const auto& language : localization_.Languages())
        if (language.code == code) return code;
    return {};
}

namespace {

/// "WxH" in pixels, each 1..8192.
bool ParseSize(const std::string& text, int* w, int* h) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    try {
        std::size_t used = 0;
        *w = std::stoi(text.substr(0, x), &used);
        if (used != x) return false;
        *h = std::stoi(text.substr(x + 1), &used);
        if (used != text.size() - x - 1) return false;
    } catch (const std::exception&) {
        return false;
    }
    return *w > 0 && *h > 0 && *w <= 8192 && *h <= 8192;
}

}  // namespace

int App::Run() {
    if (options_.printProfile) return RunPrintProfile();
    const auto dir = ContentDir();
    if (!dir) {
        std::string tried;
        for (const auto& c : ContentLocator::Candidates(executableDir_)) tried += "\n  " + c.string();
        std::fprintf(stderr, "rollhaven: no content folder found; pass --content DIR. Tried:%s\n", tried.c_str());
        return 2;
    }
    if (std::error_code ec; !std::filesystem::is_directory(*dir, ec)) {
        std::fprintf(stderr, "rollhaven: the content folder %s does not exist\n", dir->string().c_str());
        return 2;
    }
    if (options_.checkContent) return RunContentCheck(content_, *dir, std::cout);
    int w = 0, h = 0;
    if (!options_.screenshot.empty() && !ParseSize(options_.size, &w, &h)) {
        std::fprintf(stderr, "rollhaven: --size wants WxH in pixels (1..8192), as 540x960; got '%s'\n",
                     options_.size.c_str());
        return 2;
    }
    if (!OpenDataFolder()) return 2;
    if (!Start()) {
        std::fprintf(stderr, "rollhaven: the content in %s has faults; run --check-content for the list\n",
                     dir->string().c_str());
        return 1;
    }
    if (!UsesLoadingScene()) {
        if (!OpenStores()) return 2;
        StartProfiles();
        ActivateScenes();
    }
    if (options_.screenshot.empty() && !options_.showPanel.empty())
        std::fprintf(stderr, "rollhaven: --show-panel goes with --screenshot\n");
    int code = options_.headless ? RunHeadless() : !options_.screenshot.empty() ? RunScreenshot() : RunWindow();
    // A cloud save is an open answered later, then a write: finish the chains under way, so the
    // last profile saved reaches the cloud folder before the program ends.
    if (auto* cloud = engine_.GetSystem<FolderSavedGames>()) cloud->Drain();
    if (storesFailed_) code = 2;
    return code;
}

int App::RunHeadless() {
    if (!options_.bot.empty()) return RunBot();
    constexpr float kStep = 1.0f / 60.0f;  // seconds per headless frame
    const int frames = options_.frames < 0 ? 60 : options_.frames;
    const AppHost& host = *engine_.GetSystem<AppHost>();
    int ticked = 0;
    while (ticked < frames && !host.QuitRequested()) {
        engine_.Tick(kStep);
        ++ticked;
    }
    Log::Info("headless run of " + std::to_string(ticked) + " frames done");
    return 0;
}

bool App::DragToHold() {
    constexpr float kStep = 1.0f / 60.0f;
    const EmpireController* empire = GamePlayController::Empire(GetEngine());
    if (!empire || !empire->IsInteractable() || empire->StageIsDone()) {
        std::fprintf(stderr, "rollhaven: --drag-shot: the bot stopped outside the expansion stage (try other --bot-actions)\n");
        return false;
    }
    const auto options = BotShapeDrag::Options(engine_);
    if (options.empty()) {
        std::fprintf(stderr, "rollhaven: --drag-shot: no building shape fits the sheet now (try other --bot-actions)\n");
        return false;
    }
    const auto& targets = options[static_cast<std::size_t>(engine_.Rng().Range(0, static_cast<int>(options.size())))];
    BotShapeDrag drag;
    if (!drag.Begin(engine_, targets[static_cast<std::size_t>(engine_.Rng().Range(0, static_cast<int>(targets.size())))]))
        return false;
    // Down, the slide, then two frames held: the boxes under the shape show its fit.
    int held = 0;
    while (drag.Active() && held < 2) {
        drag.Advance();
        engine_.Tick(kStep);
        if (drag.Held()) ++held;
    }
    if (held < 2 || drag.Shape()->Mode != PreviewMode::Picked) {
        std::fprintf(stderr, "rollhaven: --drag-shot: the shape was not picked up\n");
        return false;
    }
    return true;
}

int App::RunBot() {
    const bool tutorialBot = options_.bot == "tutorial";
    if (options_.bot != "random" && !tutorialBot) {
        std::fprintf(stderr, "rollhaven: unknown bot '%s' (known: random, tutorial)\n", options_.bot.c_str());
        return 2;
    }
    if (options_.fromMenu) {
        // Through the loading scene to the main menu, naming the profile on the way.
        std::string error;
        if (!MenuBot(engine_).EnterMenu(options_.profileName.empty() ? "Bot" : options_.profileName, &error)) {
            std::fprintf(stderr, "rollhaven: --from-menu: %s\n", error.c_str());
            return storesFailed_ ? 2 : 1;
        }
    }
    const GamePlayController* game = GamePlayController::Instance(engine_);
    if (!game) {
        std::fprintf(stderr, "rollhaven: the content has no game scene for the bot to play\n");
        return 1;
    }
    if (const std::vector<std::int32_t> sets = game->VillageSetIds();
        !options_.allSets && std::find(sets.begin(), sets.end(), options_.villageSetId) == sets.end()) {
        std::string known;
        for (std::int32_t id : sets) known += (known.empty() ? "" : ", ") + std::to_string(id);
        std::fprintf(stderr, "rollhaven: --set %d: no such village set (known: %s)\n", options_.villageSetId,
                     known.c_str());
        return 2;
    }
    if (options_.resume && options_.saveStore == GameSaveStore::None) {
        std::fprintf(stderr, "rollhaven: --resume: --no-save keeps no game to resume\n");
        return 1;
    }
    if (options_.resume && GameSaveFile::Status(GameSaveManager::Of(engine_)) == GameSaveStatus::Missing) {
        std::fprintf(stderr, "rollhaven: --resume: there is no saved game to resume in %s\n",
                     GameSaveManager::Of(engine_).DataFolder().string().c_str());
        return kExitNothingToResume;
    }
    // For this run only: the player's stored setting is not changed.
    if (options_.instantRoll) settings_->Current.IsRollInstant = true;
    BotOptions bot;
    bot.games = options_.games;
    bot.seed = options_.seed.value_or(0);
    bot.villageSetId = options_.villageSetId;
    bot.maxActions = options_.botActions;
    bot.resume = options_.resume;
    if (options_.allSets) bot.villageSetRotation = game->VillageSetIds();
    BotReport report;
    if (!options_.report.empty()) bot.report = &report;
    if (options_.fromMenu)
        // Between games the bot visits the progress window, unlocks what the stars buy and
        // plays the newest open set.
        bot.betweenGames = [this] {
            std::string error;
            std::vector<std::int32_t> unlocked;
            const bool begun = MenuBot(engine_).PlayFromProgress(&error, &unlocked);
            for (std::int32_t id : unlocked) Log::Info("the bot unlocked the village set " + std::to_string(id));
            if (!begun) std::fprintf(stderr, "rollhaven: --from-menu: %s\n", error.c_str());
            return begun;
        };
    // --screenshot with the bot: the frame of the moment the bot stops.
    bool shotFailed = false;
#ifdef ROLLHAVEN_HAS_SDL
    std::unique_ptr<OffscreenTarget> target;
    std::optional<SceneRenderer> renderer;
    if (!options_.screenshot.empty()) {
        int w = 0, h = 0;
        ParseSize(options_.size, &w, &h);
        std::string error;
        target = OffscreenTarget::Create(w, h, &error);
        if (!target) {
            std::fprintf(stderr, "rollhaven: %s\n", error.c_str());
            return 1;
        }
        renderer.emplace(target->Renderer(), (*ContentDir() / "sprites").string());
        shotFailed = true;  // until the frame is written
        // The drag shot needs a moment where a shape fits: the bot leaves every shape unused
        // and plays on past its limit until one fits, in the expansion stage with nothing over
        // the sheet.
        if (options_.dragShot) bot.placeShapes = false;
        if (options_.dragShot)
            bot.stopWhen = [this] {
                const EmpireController* empire = GamePlayController::Empire(engine_);
                const FadeImage* fade = FadeImage::Instance(engine_);
                return empire && empire->IsInteractable() && !empire->StageIsDone() && !PopupsManager::ActivePopupIn(engine_) &&
                       !(fade && (fade->IsFading() || fade->IsOpaque())) && !BotShapeDrag::Options(engine_).empty();
            };
        bot.onLastFrame = [&] {
            if (options_.dragShot && !DragToHold()) return;
            std::string shotError;
            shotFailed = !OffscreenTarget::Screenshot(engine_, *renderer, *target, 1, options_.screenshot, &shotError);
            if (shotFailed) std::fprintf(stderr, "rollhaven: %s\n", shotError.c_str());
        };
    }
#else
    if (!options_.screenshot.empty()) {
        std::fprintf(stderr, "rollhaven: this build has no front end; --screenshot needs it\n");
        return 1;
    }
#endif
    const auto begin = std::chrono::steady_clock::now();
    TutorialBot tutorial(engine_);
    const auto results = tutorialBot ? tutorial.Run(bot, [](int step) { std::printf("step %d\n", step); })
                                     : RandomBot(engine_).Run(bot);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    bool ok = static_cast<int>(results.size()) == bot.games || (!results.empty() && results.back().stopped);
    long long sum = 0;
    int scored = 0;
    std::int32_t lo = 0, hi = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const auto& r = results[i];
        std::printf("%s\n", RandomBot::FormatGame(static_cast<int>(i) + 1, r).c_str());
        ok = ok && r.finished;
        if (r.stopped) continue;
        lo = scored == 0 ? r.score : std::min(lo, r.score);
        hi = scored == 0 ? r.score : std::max(hi, r.score);
        sum += r.score;
        ++scored;
    }
    std::printf("games %d mean-score %.2f min %d max %d seconds %.3f\n", static_cast<int>(results.size()),
                scored ? static_cast<double>(sum) / scored : 0.0, lo, hi, seconds);
    // A finished tutorial game must have gone through the whole script.
    bool scriptShort = false;
    if (tutorialBot) {
        std::printf("tutorial completed steps %d of %d\n", tutorial.StepsDone(), tutorial.StepsCount());
        scriptShort = ok && !results.empty() && !results.back().stopped && tutorial.StepsDone() < tutorial.StepsCount();
    }
    std::fflush(stdout);
    if (!ok) std::fprintf(stderr, "rollhaven: a bot game neither reached its summary nor stopped with its save\n");
    if (scriptShort) {
        std::fprintf(stderr, "rollhaven: the tutorial game ended before the last step of its script\n");
        ok = false;
    }
    if (std::string error; !options_.report.empty() && !report.Write(engine_, options_.report, &error)) {
        std::fprintf(stderr, "rollhaven: %s\n", error.c_str());
        return 1;
    }
    if (shotFailed) {
        std::fprintf(stderr, "rollhaven: no screenshot was written to %s\n", options_.screenshot.c_str());
        return 1;
    }
    return ok ? 0 : 1;
}

#ifdef ROLLHAVEN_HAS_SDL

int App::RunScreenshot() {
    int w = 0, h = 0;
    ParseSize(options_.size, &w, &h);
    std::string error;
    auto target = OffscreenTarget::Create(w, h, &error);
    if (!target) {
        std::fprintf(stderr, "rollhaven: %s\n", error.c_str());
        return 1;
    }
    engine_.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>());
    if (!options_.showTemplate.empty() &&
        !ShowTemplatePreview(engine_, content_.Templates(), options_.showTemplate, &error)) {
        std::fprintf(stderr, "rollhaven: --show-template: %s\n", error.c_str());
        return 2;
    }
    if (!options_.showPanel.empty()) {
        MenuPanel* shown = nullptr;
        for (MenuPanel* panel : engine_.FindObjectsOfType<MenuPanel>(true))
            if (panel->Object().Name() == options_.showPanel) shown = panel;
        if (!shown) {
            std::string known;
            for (MenuPanel* panel : engine_.FindObjectsOfType<MenuPanel>(true))
                known += (known.empty() ? "" : ", ") + panel->Object().Name();
            std::fprintf(stderr, "rollhaven: --show-panel: no menu panel '%s' (known: %s)\n", options_.showPanel.c_str(),
                         known.c_str());
            return 2;
        }
        shown->Show();
    }
    SceneRenderer renderer(target->Renderer(), (*ContentDir() / "sprites").string());
    const int frames = options_.frames < 0 ? 2 : options_.frames;
    if (!OffscreenTarget::Screenshot(engine_, renderer, *target, frames, options_.screenshot, &error)) {
        std::fprintf(stderr, "rollhaven: %s\n", error.c_str());
        return 1;
    }
    Log::Info("wrote " + options_.screenshot + " (" + std::to_string(w) + "x" + std::to_string(h) + ")");
    return 0;
}

int App::RunWindow() {
    WindowFrontEnd::Options windowOptions;
    windowOptions.spritesDirectory = (*ContentDir() / "sprites").string();
    std::string error;
    auto window = WindowFrontEnd::Open(engine_, windowOptions, &error);
    if (!window) {
        std::fprintf(stderr,
                     "rollhaven: %s.\n"
                     "  Run with --headless to tick the game without a window, or with\n"
                     "  --screenshot FILE [--size WxH] [--frames N] to render frames off-screen into a PNG.\n",
                     error.c_str());
        return 1;
    }
    auto touch = std::make_unique<TouchLayerSink>(*engine_.GetSystem<TouchLayer>(), engine_);
    window->AddPressSink(*touch);
    // The menu's app controller starts the menu music once the main scene is there.
    engine_.AddSystem<AudioSystem>(SdlMixerAudio::OpenOrNull());
    // Content quits through the host (the menu's Quit); the loop ends after the frame.
    engine_.GetSystem<AppHost>()->OnQuitRequested.Connect([w = window.get()] { w->RequestQuit(); });
    engine_.GetSystem<AppHost>()->OnMinimizeRequested.Connect([w = window.get()] { SDL_MinimizeWindow(w->Window()); });
    // Keys (Escape included, the phone's back key) reach the game through the engine's
    // KeyInput: the panel shown answers them (its Back button, the main menu's Quit).
    // The writer's work is done before the app can be stopped in the background.
    window->OnBackground.Connect([this] {
        if (saves_) saves_->Flush();
    });
    // The summary's share button saves the frame it is drawn in, into the data folder.
    auto& screenshots = engine_.AddSystem<SdlScreenshotService>(window->RendererHandle(), dataDir_ / "screenshots");
    window->OnFrameDrawn.Connect([&screenshots] { screenshots.CaptureDrawnFrame(); });
#ifdef __EMSCRIPTEN__
    // The browser runs the frames after this function has left (its stack is reused), for the
    // page's whole life: what the frames use stays on the heap and is never freed.
    static_cast<void>(touch.release());
    window.release()->Run(engine_);
#else
    window->Run(engine_);
#endif
    return 0;
}

#else

int App::RunScreenshot() {
    std::fprintf(stderr, "rollhaven: this build has no front end; --screenshot needs it\n");
    return 1;
}

int App::RunWindow() {
    std::fprintf(stderr, "rollhaven: this build has no front end; run with --headless\n");
    return 1;
}

#endif

}  // namespace rh
