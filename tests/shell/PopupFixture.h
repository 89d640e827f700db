#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/input/TouchLayer.h"
#include "platform/scene/Engine.h"
#include "platform/time/Timers.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/MyTweenScale.h"
#include "shell/Popup.h"
#include "shell/PopupsManager.h"

namespace rh {

/// An engine as the game runs it (touch layer, timers, tweens, silent audio that remembers
/// what it played) with a popups layer: a dimming background, a blocking layer with a
/// button, and popups built on demand with all four answer buttons and 0.2 s show and hide
/// tweens.
class PopupFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    static constexpr float kTweenTime = 0.2f;

    PopupFixture()
        : touch_(engine_.AddSystem<TouchLayer>()),
          audio_(engine_.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>())) {
        engine_.AddSystem<Timers>(engine_);
        engine_.AddSystem<TweenRunner>(engine_);
        show_.Time = hide_.Time = kTweenTime;
        show_.SrcScale = {0.5f, 0.5f, 1.0f};
        hide_.DestScale = {0.5f, 0.5f, 1.0f};

        layer_ = &engine_.CreateObject("Popups");
        layer_->SetActive(false);  // wired before it awakes, as content does
        manager_ = &layer_->AddComponent<PopupsManager>();
        background_ = &engine_.CreateObject("Dim", layer_).AddComponent<Image>();
        SceneObject& blocking = engine_.CreateObject("Blocking", layer_);
        blockingButton_ = &blocking.AddComponent<Button>();
        manager_->Background = background_;
        manager_->BlockingBackground = &blocking;
    }

    /// A popup under the layer, shown by default with `type`.
    Popup& MakePopup(const std::string& name, PopupType type = PopupType::Ok) {
        SceneObject& o = engine_.CreateObject(name, layer_);
        auto& popup = o.AddComponent<Popup>();
        popup.PopupType = type;
        popup.TweenPopupShow = &show_;
        popup.TweenPopupHide = &hide_;
        popup.ButtonOk = &engine_.CreateObject("Ok", &o).AddComponent<Button>();
        popup.ButtonCancel = &engine_.CreateObject("Cancel", &o).AddComponent<Button>();
        popup.ButtonYes = &engine_.CreateObject("Yes", &o).AddComponent<Button>();
        popup.ButtonNo = &engine_.CreateObject("No", &o).AddComponent<Button>();
        return popup;
    }
    /// Activates the layer (its manager hides the blocking layer and every popup).
    void Open() { layer_->SetActive(true); }

    void RunFor(float seconds) {
        for (float t = 0.0f; t < seconds; t += kDt) engine_.Tick(kDt);
    }
    void RunTweens() { RunFor(kTweenTime + 4 * kDt); }

    /// Which answer handlers ran, in order: "ok", "cancel", "yes", "no".
    std::vector<std::string> calls_;
    Popup::Callback Record(const char* what) {
        return [this, what] { calls_.push_back(what); };
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (const auto& v : static_cast<NullAudioBackend&>(audio_.Backend()).StartedVoices()) out.push_back(v.clip);
        return out;
    }
    bool BlockingShown() const { return manager_->BlockingBackground->ActiveSelf(); }

    Engine engine_;
    TouchLayer& touch_;
    AudioSystem& audio_;
    MyTweenScale show_;
    MyTweenScale hide_;
    SceneObject* layer_ = nullptr;
    PopupsManager* manager_ = nullptr;
    Image* background_ = nullptr;
    Button* blockingButton_ = nullptr;
};

}  // namespace rh
