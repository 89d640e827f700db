#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "shell/MyTweenTransform.h"
#include "shell/PopupType.h"

namespace rh {

class Button;
class PopupsManager;

/// The base of every dialog: answer buttons shown by type, an entrance and an exit animation
/// of its own transform, and the answer handlers given when it is shown.
///
/// Life: hidden -> entering (object shown, show tween running) -> visible (IsVisible) ->
/// hiding (hide tween running) -> hidden. On entering hidden the handler of the answer runs
/// (none for Undefined), then the hide callback.
///
/// The popup listens to its own answer buttons (ButtonOk ... ButtonNo) from its first
/// activation, so content needs no click binding for them.
class Popup : public Component {
public:
    using Callback = std::function<void()>;

    /// The type used when the popup is shown without one.
    rh::PopupType PopupType = rh::PopupType::Ok;
    bool NoSoundOnEntering = false;
    Button* ButtonOk = nullptr;
    Button* ButtonCancel = nullptr;
    Button* ButtonYes = nullptr;
    Button* ButtonNo = nullptr;
    const MyTweenTransform* TweenPopupShow = nullptr;
    const MyTweenTransform* TweenPopupHide = nullptr;

    /// True from the end of the entrance animation until hiding completes.
    bool IsVisible() const { return isVisible_; }
    PopupResult Result() const { return result; }
    PopupsManager* Parent() const { return parent; }
    /// The type it was last shown with.
    rh::PopupType ShownType() const { return shownType_; }

    virtual void Show(rh::PopupType popupType, PopupsManager* parent, Callback onOkCallback,
                      Callback onCancelCallback, Callback onYesCallback, Callback onNoCallback);
    virtual void Show(PopupsManager* parent, Callback onOkCallback, Callback onCancelCallback,
                      Callback onYesCallback, Callback onNoCallback);
    virtual void Ok();
    virtual void Cancel();
    virtual void Yes();
    virtual void No();
    virtual void OnEnteringStart() {}
    virtual void OnEnteringComplete();

    /// True for the types with a Cancel button: Cancel, OkCancel, YesNoCancel.
    bool IsCancelAllowed() const { return IsCancelType(shownType_); }
    /// Hides the popup: at once with instant, else after the hide sound and animation.
    void Deactivate(Callback OnHideCallback, bool instant);
    void OnHidingComplete(Callback OnHideCallback);

protected:
    void Awake() override;
    void OnDestroy() override;

    Callback onOkCallback;
    Callback onCancelCallback;
    Callback onYesCallback;
    Callback onNoCallback;
    PopupsManager* parent = nullptr;
    PopupResult result = PopupResult::Undefined;

private:
    void Answer(PopupResult answer);
    void StopTween();

    rh::PopupType shownType_ = rh::PopupType::Ok;
    bool isVisible_ = false;
    TweenId tween_ = kNoTween;
};

}  // namespace rh
