/*
 * Keeps at most one popup active and ties the dimmed background and the touch-blocking layer to
 * it. Show hides the previous popup at once, activates the new one and fades the background in.
 * Closing fades it out and leaves the blocking layer up until the popup's hide has ended. Popups
 * call back into CloseTopMostPopup when answered and ForgetPopup when destroyed, so the active
 * pointer is updated before control passes to a popup.
 */
#include "shell/PopupsManager.h"

#include "platform/input/TouchLayer.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/scene/SceneService.h"
#include "shell/UiSound.h"

namespace rh {

PopupsManager* PopupsManager::Instance(Engine& engine) { return SceneService<PopupsManager>(engine); }

Popup* PopupsManager::ActivePopupIn(Engine& engine) {
    const PopupsManager* manager = Instance(engine);
    return manager ? manager->ActivePopup() : nullptr;
}

void PopupsManager::ForgetPopup(const Popup* popup) {
    // Only the active popup matters here; destroying another one must not drop the one on screen.
    if (activePopup_ == popup) activePopup_ = nullptr;
}

void PopupsManager::Awake() {
    GetEngine().Services().Provide<PopupsManager>(this, Object().Ref());
    if (BlockingBackground) {
        if (auto* button = BlockingBackground->GetComponent<Button>()) {
            const ObjectRef self = Object().Ref();
            button->OnClick.AddListener([this, self](const ActionArgs&) {
                if (self.Get() && !IsDestroyed()) OnBlockingButtonTap();
            });
        }
        BlockingBackground->SetActive(false);
    }
    if (Background) Background->SetColor(BackgroundHiddenColor);
    // Puts the child popups, inactive ones included, into the hidden state with no sound or
    // animation.
    for (Popup* popup : Object().GetComponentsInChildren<Popup>(true)) popup->Deactivate({}, true);
}

void PopupsManager::OnDestroy() {
    GetEngine().Services().Withdraw<PopupsManager>(this);
    activePopup_ = nullptr;
}

void PopupsManager::ShowPopup(SceneObject& popupObject, rh::PopupType popupType, Popup::Callback onOk,
                              Popup::Callback onCancel, Popup::Callback onYes, Popup::Callback onNo) {
    if (auto* popup = popupObject.GetComponent<Popup>())
        Show(*popup, popupType, std::move(onOk), std::move(onCancel), std::move(onYes), std::move(onNo));
}

void PopupsManager::ShowPopup(SceneObject& popupObject, Popup::Callback onOk, Popup::Callback onCancel,
                              Popup::Callback onYes, Popup::Callback onNo) {
    auto* popup = popupObject.GetComponent<Popup>();
    if (!popup) return;
    if (BlockingBackground) BlockingBackground->SetActive(true);
    Show(*popup, popup->PopupType, std::move(onOk), std::move(onCancel), std::move(onYes), std::move(onNo));
}

void PopupsManager::Show(Popup& popup, rh::PopupType popupType, Popup::Callback onOk, Popup::Callback onCancel,
                         Popup::Callback onYes, Popup::Callback onNo) {
    if (activePopup_) {
        Popup* previous = activePopup_;
        // Detached before it is hidden. If it is unanswered its result is Undefined, so none of
        // its answer handlers runs. Showing the popup that is already active takes the same path:
        // hidden, then shown afresh.
        activePopup_ = nullptr;
        previous->Deactivate({}, true);
    }
    activePopup_ = &popup;
    popup.Show(popupType, this, std::move(onOk), std::move(onCancel), std::move(onYes), std::move(onNo));
    if (BlockingBackground) BlockingBackground->SetActive(true);
    TweenBackground(BackgroundHiddenColor, BackgroundVisibleColor, popup.TweenPopupShow);
}

void PopupsManager::CloseTopMostPopup(bool forceClose) {
    if (!activePopup_) return;
    // An unforced close leaves a YesNo popup up but closes an OkCancel one. Popup's own buttons
    // force the close, so Yes and No work on either type.
    if (!forceClose && !activePopup_->IsCancelAllowed()) return;
    // The finger that closed the popup must not go on to act on the game behind it.
    if (auto* touch = GetEngine().GetSystem<TouchLayer>()) touch->ClearFingers();
    Popup* closing = activePopup_;
    // Starts from the present colour, so closing halfway through the fade-in, say at alpha 0.3 of
    // 0.6, fades from 0.3 instead of jumping to full first.
    TweenBackground(Background ? Background->GetColor() : BackgroundHiddenColor, BackgroundHiddenColor,
                    closing->TweenPopupHide);
    // Cleared first: the answer handler, run when the hide ends (maybe at once), may show
    // the next popup, which must then stay the active one.
    activePopup_ = nullptr;
    // The hide may end many frames later, when this manager could be gone, so the callback checks
    // a weak reference before touching any member.
    const ObjectRef self = Object().Ref();
    closing->Deactivate(
        [this, self] {
            // A popup shown by the answer handler keeps the blocking layer it needs.
            if (self.Get() && !IsDestroyed() && !activePopup_ && BlockingBackground)
                BlockingBackground->SetActive(false);
        },
        false);
}

void PopupsManager::BlockingButtonDown() { OnBlcockingButtonDown.Emit(); }
void PopupsManager::BlockingButtonUp() { OnBlockingButtonUp.Emit(); }

void PopupsManager::OnBlockingButtonTap() {
    // Tested here as well as in CloseTopMostPopup, so that a tap which closes nothing makes no
    // sound.
    if (!activePopup_ || !activePopup_->IsCancelAllowed()) return;
    PlayUiSound(GetEngine(), ui_sound::kBack);
    CloseTopMostPopup(false);
}

void PopupsManager::TweenBackground(Color from, Color to, const MyTweenTransform* timing) {
    if (!Background) return;
    auto* runner = TweenRunner::Of(GetEngine());
    // The older fade must stop first, or both would write the colour.
    if (runner && backgroundTween_ != kNoTween) runner->Kill(backgroundTween_);
    backgroundTween_ = kNoTween;
    // Set at once, so the background already holds this colour during the delay.
    Background->SetColor(from);
    if (!runner || !timing) {
        Background->SetColor(to);
        return;
    }
    TweenOptions options;
    options.delay = timing->Delay;
    options.ease = timing->Ease;
    options.owner = Object().Ref();
    options.onComplete = [this] { backgroundTween_ = kNoTween; };
    backgroundTween_ = runner->ColorTo(*Background, to, timing->Time, options);
}

}  // namespace rh
