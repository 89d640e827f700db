/*
 * Applies the app-wide settings at start and offers static helpers for alerts, quitting,
 * minimizing and screenshots. The instance is published as an engine service from Awake to
 * OnDestroy. The helpers take the engine and look up the system they need, so they work without an
 * instance; where that system is absent they log or do nothing.
 */
#include "game/AppController.h"

#include "persistence/AppConfig.h"
#include "persistence/AppSettings.h"
#include "platform/app/AppHost.h"
#include "platform/app/NativeAlert.h"
#include "platform/input/TouchLayer.h"
#include "platform/log/Log.h"
#include "platform/render/ScreenshotService.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneService.h"
#include "shell/AppText.h"
#include "shell/AudioManager.h"

namespace rh {

AppController* AppController::Instance(Engine& engine) { return SceneService<AppController>(engine); }

void AppController::Awake() { GetEngine().Services().Provide<AppController>(this, Object().Ref()); }

void AppController::OnDestroy() { GetEngine().Services().Withdraw<AppController>(this); }

void AppController::Start() {
    Engine& engine = GetEngine();
    if (auto* touch = engine.GetSystem<TouchLayer>()) touch->multiTouchEnabled = AppConfig::Of(engine).multiTouchEnabled;
    // Settings assigned beforehand take precedence over the engine's service.
    if (!Settings) Settings = engine.Services().Find<AppSettings>();
    // Levels are set before the music starts, so the menu theme does not begin at another volume.
    ApplyLevels();
    if (AudioManager* audio = AudioManager::Instance(engine)) audio->MusicPlay(audio->MenuTheme);
}

void AppController::ApplyLevels() {
    AudioManager* audio = AudioManager::Instance(GetEngine());
    if (audio && Settings) audio->SetLevels(Settings->Current.SoundLevel, Settings->Current.MusicLevel);
}

void AppController::Alert(Engine& engine, const std::string& captionTerm, const std::string& message) {
    // Without a native alert the text goes to the log, with the caption translated here.
    if (NativeAlert* alert = engine.Services().Find<NativeAlert>()) alert->Show(captionTerm, message);
    else Log::Warning("alert: " + AppText::Translate(engine, captionTerm) + ": " + message);
}

void AppController::QuitApp(Engine& engine) {
    if (auto* host = engine.GetSystem<AppHost>()) host->RequestQuit();
    else Log::Info("quit asked for, but no front end runs this engine");
}

void AppController::MinimizeApp(Engine& engine) {
    if (auto* host = engine.GetSystem<AppHost>()) host->RequestMinimize();
}

namespace {

void Capture(Engine& engine, ScreenshotService::Done done) {
    auto* shots = engine.GetSystem<ScreenshotService>();
    if (!shots) {
        // The done callback is not called on this path, so a caller gets neither success nor
        // failure.
        Log::Info("no screenshot taken: nothing is drawn in this run");
        return;
    }
    shots->SaveNextFrame(AppConfig::Of(engine).screenshotFileName + ".png", std::move(done));
}

}  // namespace

void AppController::SaveScreenshot(Engine& engine) {
    Capture(engine, [](bool saved, const std::string& pathOrReason) {
        if (saved) Log::Info("screenshot saved to " + pathOrReason);
        else Log::Warning("the screenshot could not be saved: " + pathOrReason);
    });
}

void AppController::SaveScreenshotAndShare(Engine& engine, const std::string& sharingMessage) {
    // The callback may run after this function has returned, so the message is copied into it, and
    // the engine, held by pointer, must still exist then.
    Engine* e = &engine;
    Capture(engine, [e, sharingMessage](bool saved, const std::string& pathOrReason) {
        if (!saved) {
            Log::Warning("the screenshot could not be saved: " + pathOrReason);
            Alert(*e, "screenshot_failed_title", pathOrReason);
            return;
        }
        Log::Info("screenshot saved to " + pathOrReason);
        Alert(*e, "screenshot_saved_title", sharingMessage + "\n" + pathOrReason);
    });
}

}  // namespace rh
