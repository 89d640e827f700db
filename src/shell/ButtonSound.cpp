/*
 * Plays a sound when the object's button is clicked. Awake finds the button, and the click
 * listener exists only between OnEnable and OnDisable; the subclasses differ just in the sound
 * they ask the player for.
 */
#include "shell/ButtonSound.h"

#include "platform/ui/Button.h"
#include "shell/UISoundPlayer.h"

namespace rh {

void ButtonSound::Awake() { button_ = GetComponent<Button>(); }

void ButtonSound::OnEnable() {
    // A negative listener_ means not subscribed; the test keeps a second listener from doubling
    // the sound.
    if (button_ && listener_ < 0) listener_ = button_->OnClick.AddListener([this](const ActionArgs&) { OnClick(); });
}

void ButtonSound::OnDisable() {
    if (button_ && listener_ >= 0) button_->OnClick.RemoveListener(listener_);
    listener_ = -1;
}

UISoundPlayer* ButtonSound::Player() const { return UISoundPlayer::Instance(GetEngine()); }

void ButtonSoundBack::OnClick() {
    if (auto* p = Player()) p->Back();
}
void ButtonSoundCancel::OnClick() {
    if (auto* p = Player()) p->Cancel();
}
void ButtonSoundClaim::OnClick() {
    if (auto* p = Player()) p->GameplayClaim();
}
void ButtonSoundConfirm::OnClick() {
    if (auto* p = Player()) p->Confirm();
}
void ButtonSoundTap::OnClick() {
    if (auto* p = Player()) p->Tap();
}

}  // namespace rh
