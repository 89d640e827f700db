#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Signal.h"
#include "platform/scene/Step.h"

namespace rh {

class OpacityGroup;
class ProgressBar;
class ProgressBarLabel;
class SceneLoadOperation;

/// The loading scene's loader. When it starts it sets the bar to 0 and, a frame later, builds
/// `Scenes` (the game's main scene) one per frame through the engine's `TemplateLibrary`
/// service, the bar showing the load's progress (0..0.9 of the load mapped onto 0..1). When
/// all are built it raises OnScenesBuilt (the app opens its stores there, before any of the
/// new objects wakes), activates them, hides `loadingCanvas`, and fades the menu's opacity
/// group (`MenuPath`) from 0 to 1 over `FadeInTime` seconds (linear, unscaled); then the
/// loading scene (every root there was when the loader started) is destroyed.
class MainSceneLoader : public Component {
public:
    ProgressBar* progressBar = nullptr;
    ProgressBarLabel* progressLabel = nullptr;
    ObjectRef loadingCanvas;
    std::vector<std::string> Scenes{"Main", "Gameplay"};
    /// Path from the roots to the menu's opacity group.
    std::string MenuPath = "Menu/MenuCanvas/SafeArea";
    float FadeInTime = 0.4f;

    MainSceneLoader();
    ~MainSceneLoader() override;

    /// The bar's value for a load progress: progress / 0.9, clamped to 0..1.
    static float BarValue(float loadProgress);

    /// Raised once every scene is built, before they are activated.
    Signal<> OnScenesBuilt;
    /// Raised once the menu has faded in, just before the loading scene goes.
    Signal<> OnLoaded;
    bool IsLoaded() const { return loaded_; }
    /// The scenes' faults (a missing scene, a broken field).
    std::size_t FaultCount() const;

protected:
    void Start() override;

private:
    Step Load();
    void SetBar(float value);

    std::unique_ptr<SceneLoadOperation> operation_;
    std::vector<ObjectRef> loadingScene_;
    bool loaded_ = false;
};

}  // namespace rh
