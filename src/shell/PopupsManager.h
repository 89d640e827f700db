#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"
#include "platform/tween/Tween.h"
#include "shell/Popup.h"

namespace rh {

class Engine;
class GameSummaryPopup;
class Graphic;
class SceneObject;
class TokensSelectingPopup;
class TokensSelectingTooltip;

/// Shows one popup at a time over a dimmed background and a full-screen layer that catches
/// the touches behind it. Showing another popup replaces the one shown (hidden at once, no
/// handler runs since it has no answer).
///
/// The blocking layer's Button (if it has one) is listened to: a click is a tap outside the
/// popup, which closes only popups with a Cancel button and runs no answer handler.
class PopupsManager : public Component {
public:
    /// The one manager of the engine's scene (kept in its services), or nullptr.
    static PopupsManager* Instance(Engine& engine);
    /// The popup shown now in the engine's scene, or nullptr.
    static Popup* ActivePopupIn(Engine& engine);

    Color BackgroundVisibleColor{0.0f, 0.0f, 0.0f, 0.6f};
    Color BackgroundHiddenColor{0.0f, 0.0f, 0.0f, 0.0f};
    Graphic* Background = nullptr;
    SceneObject* BlockingBackground = nullptr;
    SceneObject* BuildingPopups = nullptr;
    SceneObject* TokenPopups = nullptr;
    rh::TokensSelectingPopup* TokenSelectorPopup = nullptr;
    rh::TokensSelectingTooltip* TokenSelectingTooltip = nullptr;
    rh::GameSummaryPopup* GameSummaryPopup = nullptr;
    SceneObject* TurnEndConfirmationPopup = nullptr;
    SceneObject* TurnEndConfirmationPopupBlueprint = nullptr;

    /// Raised while the blocking layer is pressed and when it is released.
    Signal<> OnBlcockingButtonDown;
    Signal<> OnBlockingButtonUp;

    /// The one popup shown now, or nullptr.
    Popup* ActivePopup() const { return activePopup_; }

    /// Shows the Popup component of popupObject with that type; nothing if it has none.
    void ShowPopup(SceneObject& popupObject, rh::PopupType popupType, Popup::Callback onOkCallback,
                   Popup::Callback onCancelCallback, Popup::Callback onYesCallback, Popup::Callback onNoCallback);
    /// The same with the popup's own type.
    void ShowPopup(SceneObject& popupObject, Popup::Callback onOkCallback, Popup::Callback onCancelCallback,
                   Popup::Callback onYesCallback, Popup::Callback onNoCallback);
    /// Closes the active popup; without forceClose only a popup with a Cancel button.
    void CloseTopMostPopup(bool forceClose);
    void BlockingButtonDown();
    void BlockingButtonUp();
    /// A tap outside the popup.
    void OnBlockingButtonTap();

    /// A popup being destroyed stops being the active one.
    void ForgetPopup(const Popup* popup);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(Popup& popup, rh::PopupType popupType, Popup::Callback onOk, Popup::Callback onCancel,
              Popup::Callback onYes, Popup::Callback onNo);
    /// Tweens the background to `to`, timed like `timing` (at once without one).
    void TweenBackground(Color from, Color to, const MyTweenTransform* timing);

    Popup* activePopup_ = nullptr;
    TweenId backgroundTween_ = kNoTween;
};

}  // namespace rh
