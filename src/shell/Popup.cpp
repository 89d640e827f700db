/*
 * Runs one dialog from being shown, through its answer, to being hidden. Show stores the handlers
 * and plays the entrance; a button then records its answer and asks the manager to close, and the
 * manager calls back into Deactivate. Every way of hiding ends in OnHidingComplete, which picks
 * the handler from the recorded result. A single tween id serves both entrance and exit, so
 * starting either one first stops whatever still runs.
 */
#include "shell/Popup.h"

#include "platform/ui/Button.h"
#include "shell/PopupsManager.h"
#include "shell/UiSound.h"

namespace rh {

namespace {
void ShowIf(Button* button, bool shown) {
    if (button) button->Object().SetActive(shown);
}
void CallIf(const Popup::Callback& callback) {
    if (callback) callback();
}
}  // namespace

void Popup::Awake() {
    auto listen = [this](Button* button, void (Popup::*answer)()) {
        if (!button) return;
        const ObjectRef self = Object().Ref();
        // The button may outlive the popup, so the listener carries a weak reference. It is tested
        // before IsDestroyed, which already needs a live popup to be called on.
        button->OnClick.AddListener([this, self, answer](const ActionArgs&) {
            if (self.Get() && !IsDestroyed()) (this->*answer)();
        });
    };
    listen(ButtonOk, &Popup::Ok);
    listen(ButtonCancel, &Popup::Cancel);
    listen(ButtonYes, &Popup::Yes);
    listen(ButtonNo, &Popup::No);
}

void Popup::OnDestroy() {
    StopTween();
    if (auto* manager = GetEngine().Services().Find<PopupsManager>()) manager->ForgetPopup(this);
}

void Popup::Show(rh::PopupType popupType, PopupsManager* parentManager, Callback onOk, Callback onCancel,
                 Callback onYes, Callback onNo) {
    // A hide still running from the last showing would otherwise complete later and deactivate the
    // popup just shown.
    StopTween();
    parent = parentManager;
    shownType_ = popupType;
    onOkCallback = std::move(onOk);
    onCancelCallback = std::move(onCancel);
    onYesCallback = std::move(onYes);
    onNoCallback = std::move(onNo);
    // Back to Undefined, or Answer would ignore every button of this showing.
    result = PopupResult::Undefined;
    isVisible_ = false;

    using T = rh::PopupType;
    // OkCancel, for example, shows Ok and Cancel and hides Yes and No; NoButtons hides all four.
    ShowIf(ButtonCancel, popupType == T::Cancel || popupType == T::OkCancel || popupType == T::YesNoCancel);
    ShowIf(ButtonOk, popupType == T::Ok || popupType == T::OkCancel);
    ShowIf(ButtonYes, popupType == T::YesNo || popupType == T::YesNoCancel);
    ShowIf(ButtonNo, popupType == T::YesNo || popupType == T::YesNoCancel);

    Object().SetActive(true);
    OnEnteringStart();
    if (TweenPopupShow) {
        tween_ = TweenPopupShow->Play(Object(), [this] {
            tween_ = kNoTween;
            OnEnteringComplete();
        });
    } else {
        // Without an entrance animation the popup is visible at once.
        OnEnteringComplete();
    }
    if (!NoSoundOnEntering)
        PlayUiSound(GetEngine(), ui_sound::kPopupShow, TweenPopupShow ? TweenPopupShow->Delay : 0.0f);
}

void Popup::Show(PopupsManager* parentManager, Callback onOk, Callback onCancel, Callback onYes, Callback onNo) {
    Show(PopupType, parentManager, std::move(onOk), std::move(onCancel), std::move(onYes), std::move(onNo));
}

void Popup::Answer(PopupResult answer) {
    // One answer per showing: a button pressed while the popup hides (its buttons are still
    // on screen) must not replace the answer already given.
    if (result != PopupResult::Undefined) return;
    // Stored before closing, because without a hide animation OnHidingComplete reads it inside
    // this very call. With no parent the answer is only recorded and the popup stays up.
    result = answer;
    if (parent) parent->CloseTopMostPopup(true);
}

void Popup::Ok() { Answer(PopupResult::Ok); }
void Popup::Cancel() { Answer(PopupResult::Cancel); }
void Popup::Yes() { Answer(PopupResult::Yes); }
void Popup::No() { Answer(PopupResult::No); }

void Popup::OnEnteringComplete() { isVisible_ = true; }

void Popup::StopTween() {
    if (tween_ == kNoTween) return;
    const TweenId id = tween_;
    tween_ = kNoTween;
    if (auto* runner = TweenRunner::Of(GetEngine())) runner->Kill(id);
}

void Popup::Deactivate(Callback OnHideCallback, bool instant) {
    // An entrance still running must not complete (and set IsVisible) after the popup left.
    StopTween();
    if (instant) {
        OnHidingComplete(std::move(OnHideCallback));
        return;
    }
    PlayUiSound(GetEngine(), ui_sound::kPopupHide);
    if (TweenPopupHide) {
        // Captures are const inside a non-mutable lambda, so the callback sits behind a shared
        // pointer to be moved out instead of copied.
        auto done = std::make_shared<Callback>(std::move(OnHideCallback));
        tween_ = TweenPopupHide->Play(Object(), [this, done] {
            tween_ = kNoTween;
            OnHidingComplete(std::move(*done));
        });
    } else {
        OnHidingComplete(std::move(OnHideCallback));
    }
}

void Popup::OnHidingComplete(Callback OnHideCallback) {
    isVisible_ = false;
    Object().SetActive(false);
    // Taken out before the call: a handler may show this popup again with new handlers.
    Callback handler;
    switch (result) {
        case PopupResult::Ok: handler = std::move(onOkCallback); break;
        case PopupResult::Cancel: handler = std::move(onCancelCallback); break;
        case PopupResult::Yes: handler = std::move(onYesCallback); break;
        case PopupResult::No: handler = std::move(onNoCallback); break;
        case PopupResult::Undefined: break;
    }
    // Clears the handlers not chosen as well, releasing what they captured. This has to precede
    // the calls below, or it would wipe the handlers of a popup shown again from one of them.
    onOkCallback = onCancelCallback = onYesCallback = onNoCallback = nullptr;
    // The answer's handler runs before the hide callback, so the manager's callback can see
    // whether the handler opened another popup.
    CallIf(handler);
    CallIf(OnHideCallback);
}

}  // namespace rh
