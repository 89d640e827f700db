#pragma once

#include "platform/scene/Component.h"

namespace rh {

class AudioManager;

/// The interface's sounds, each the named effect of the game's AudioManager with its own delay;
/// silent when the game has no AudioManager.
class UISoundPlayer : public Component {
public:
    static UISoundPlayer* Instance(Engine& engine);

    void Tap();
    void Back();
    void Confirm();
    void Cancel();
    void Tick();
    void Toggle();
    void PanelSwooshIn();
    void PanelSwooshOut();
    void PopupShow();
    void PopupHide();
    void GameplayUndo();
    void GameplayTurnEnd();
    void GameplayClaim();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <class F> void With(F&& play);
};

}  // namespace rh
