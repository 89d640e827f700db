/*
 * Loads the game's scenes behind a loading screen and hands over to the menu. Start records the
 * current roots and launches the Load coroutine, which builds step by step, activates the result,
 * fades the menu in and finally removes the recorded roots. The operation is kept as a member
 * afterwards, because FaultCount reads it.
 */
#include "shell/MainSceneLoader.h"

#include <algorithm>

#include "platform/content/SceneLoadOperation.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/OpacityGroup.h"
#include "shell/ProgressBar.h"
#include "shell/ProgressBarLabel.h"

namespace rh {

// Defined here because the header only forward-declares SceneLoadOperation, and unique_ptr needs
// the complete type to delete it.
MainSceneLoader::MainSceneLoader() = default;
MainSceneLoader::~MainSceneLoader() = default;

float MainSceneLoader::BarValue(float loadProgress) {
    // With the build ending at 0.9, a progress of 0.45 fills the bar to 0.5.
    return std::clamp(loadProgress / SceneLoadOperation::kBuiltProgress, 0.0f, 1.0f);
}

std::size_t MainSceneLoader::FaultCount() const { return operation_ ? operation_->Faults().size() : 0; }

void MainSceneLoader::SetBar(float value) {
    if (progressBar) progressBar->SetFillPercentage(value);
    if (progressLabel) progressLabel->SetValue(value);
}

void MainSceneLoader::Start() {
    SetBar(0.0f);
    Engine& engine = GetEngine();
    // Must run before the load adds roots of its own, or the new scenes would be destroyed with
    // the loading scene.
    for (std::size_t i = 0; i < engine.RootCount(); ++i) loadingScene_.push_back(engine.Root(i)->Ref());
    StartStep(Load());
}

Step MainSceneLoader::Load() {
    co_await NextFrame{};
    Engine& engine = GetEngine();
    const TemplateLibrary* templates = engine.Services().Find<TemplateLibrary>();
    if (!templates) {
        Log::Warning("the loading scene has no content to load (no template library in the engine's services)");
        // Ends without OnLoaded, so IsLoaded stays false and the loading scene remains.
        co_return;
    }
    operation_ = std::make_unique<SceneLoadOperation>(*templates, engine, Scenes);
    while (!operation_->IsBuilt()) {
        operation_->Step();
        SetBar(BarValue(operation_->Progress()));
        co_await NextFrame{};
    }
    for (const auto& fault : operation_->Faults()) Log::Warning("content fault: " + fault.ToString());
    OnScenesBuilt.Emit();
    operation_->Activate();

    SceneObject* menu = engine.Find(MenuPath);
    OpacityGroup* group = menu ? menu->GetComponent<OpacityGroup>() : nullptr;
    if (!group) Log::Warning("the loaded scene has no menu opacity group at '" + MenuPath + "'");
    if (SceneObject* layer = loadingCanvas.Get()) layer->SetActive(false);
    if (group) {
        group->alpha = 0.0f;
        const ObjectRef groupRef = group->Object().Ref();
        float elapsed = 0.0f;
        while (true) {
            co_await NextFrame{};
            // The menu may be destroyed between frames, so the reference is checked before group
            // is touched again.
            if (!groupRef.Get()) break;
            elapsed += engine.GetTime().unscaledDeltaTime;
            // With 0.4 seconds, 0.1 elapsed gives 0.25; a time of zero or less ends the fade on
            // its first frame.
            const float alpha = FadeInTime > 0.0f ? elapsed / FadeInTime : 1.0f;
            if (alpha >= 0.99f) break;
            group->alpha = alpha;
        }
        if (groupRef.Get()) group->alpha = 1.0f;
    }
    loaded_ = true;
    OnLoaded.Emit();
    for (const ObjectRef& ref : loadingScene_)
        if (SceneObject* root = ref.Get()) engine.Destroy(*root);
}

}  // namespace rh
