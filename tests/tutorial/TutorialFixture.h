#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "persistence/AppSettings.h"
#include "platform/scene/Engine.h"
#include "platform/time/Timers.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Label.h"
#include "tutorial/GameTutorialController.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPopup.h"

namespace rh {

/// An engine with the tutorial as the game scene holds it, built in code: a game object with
/// its GameTutorialController, and the tutorial's layer with its popup (message label, next
/// and dismiss objects, no tweens), five game steps of one page each (step 2 with three, step 3
/// with a half-second delay) and three menu hints; the settings live in memory.
class TutorialFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    TutorialFixture() : settings_(nullptr, HintsConfig()) {
        engine_.AddSystem<Timers>(engine_);
        engine_.AddSystem<TweenRunner>(engine_);
        settings_.Start();
        engine_.Services().Provide<AppSettings>(&settings_);

        SceneObject& root = engine_.CreateObject("Tutorial");
        root.SetActive(false);  // wired before it awakes, as content does
        tutorial_ = &root.AddComponent<TutorialController>();
        layer_ = &engine_.CreateObject("Layer", &root);
        SceneObject& popupObject = engine_.CreateObject("Popup", layer_);
        popup_ = &popupObject.AddComponent<TutorialPopup>();
        message_ = &engine_.CreateObject("Message", &popupObject).AddComponent<Label>();
        next_ = &engine_.CreateObject("Next", &popupObject);
        dismiss_ = &engine_.CreateObject("Dismiss", &popupObject);
        popup_->TutorialMessage = message_;
        popup_->ButtonNext = next_;
        popup_->ButtonDismiss = dismiss_;
        tutorial_->TutorialPopup = popup_;
        tutorial_->VisibleObject = layer_;
        for (int s = 0; s < 5; ++s) tutorial_->GameStepsInformations.push_back({{"step_" + std::to_string(s)}, 0.0f});
        tutorial_->GameStepsInformations[2].Messages = {"step_2_a", "step_2_b", "step_2_c"};
        tutorial_->GameStepsInformations[3].Delay = 0.5f;
        tutorial_->StepsInformations = {{{"hint_0_a", "hint_0_b", "hint_0_c"}, 0.0f},
                                        {{"hint_1"}, 0.0f},
                                        {{"hint_2"}, 0.0f}};
        root.SetActive(true);

        SceneObject& gameObject = engine_.CreateObject("Game");
        game_ = &gameObject.AddComponent<GameTutorialController>();
        game_->onStepRaised = [this](int step) { raised_.push_back(step); };
    }

    static AppSettings::Config HintsConfig() {
        AppSettings::Config config;
        config.menuHintsCount = 3;
        return config;
    }

    void RunFor(float seconds) {
        for (float t = 0.0f; t < seconds; t += kDt) engine_.Tick(kDt);
    }

    /// What the player sees: the page's term when the popup is up at full size, else "".
    std::string Shown() const { return tutorial_->IsPopupShown() ? popup_->PageTerm() : std::string(); }

    Engine engine_;
    AppSettings settings_;
    TutorialController* tutorial_ = nullptr;
    SceneObject* layer_ = nullptr;
    TutorialPopup* popup_ = nullptr;
    Label* message_ = nullptr;
    SceneObject* next_ = nullptr;
    SceneObject* dismiss_ = nullptr;
    GameTutorialController* game_ = nullptr;
    std::vector<int> raised_;
};

}  // namespace rh
