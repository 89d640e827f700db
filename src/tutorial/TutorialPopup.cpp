/*
 * Turns a step's messages into pages and runs the popup's entry and exit. Show resets the state
 * and draws page 0, PageNextOrClose moves on or ends in Close, and the callback given to
 * Deactivate returns control to the owner's Dismiss. The step's configuration is not kept here:
 * Config asks the owner for it each time, and without one the page has an empty term.
 */
#include "tutorial/TutorialPopup.h"

#include "persistence/AppSettings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shell/AppText.h"
#include "shell/MyTweenColor.h"
#include "shell/UiSound.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialStepCfg.h"

namespace rh {

const TutorialStepCfg* TutorialPopup::Config() const {
    return owner ? owner->StepConfig(step_, isGameTutorial_) : nullptr;
}

void TutorialPopup::Show(std::int32_t stepId, bool isGameTutorial) {
    step_ = stepId;
    isGameTutorial_ = isGameTutorial;
    pagesCounter_ = 0;
    closing_ = false;
    PageShow();
    // A popup minimised while it waited comes back at its size; a show tween sets it itself.
    if (!TweenPopupShow) Object().localScale = Vec3{1.0f, 1.0f, 1.0f};
    // Set before the base Show because this method plays the entry sound itself, with the show
    // tween's Delay.
    NoSoundOnEntering = true;
    Popup::Show(PopupType::Ok, nullptr, {}, {}, {}, {});
    if (Background && TweenBackgroundShow) TweenBackgroundShow->Play(*Background);
    PlayUiSound(GetEngine(), ui_sound::kPopupShow, TweenPopupShow ? TweenPopupShow->Delay : 0.0f);
}

void TutorialPopup::PageShow() {
    const TutorialStepCfg* cfg = Config();
    const std::size_t pages = cfg ? cfg->Messages.size() : 0;
    const std::size_t page = static_cast<std::size_t>(pagesCounter_);
    pageTerm_ = page < pages ? cfg->Messages[page] : std::string();
    if (TutorialMessage) TutorialMessage->SetText(AppText::Parse(GetEngine(), AppText::Translate(GetEngine(), pageTerm_)));
    // With three messages, pages 0 and 1 show ButtonNext and page 2 shows ButtonDismiss. With no
    // messages ButtonDismiss shows, so the popup can still be closed.
    const bool another = page + 1 < pages;
    if (ButtonNext) ButtonNext->SetActive(another);
    if (ButtonDismiss) ButtonDismiss->SetActive(!another);
}

void TutorialPopup::PageNextOrClose() {
    // A second press while the popup leaves would restart its exit and page past the end.
    if (closing_ || !Object().ActiveInHierarchy()) return;
    const TutorialStepCfg* cfg = Config();
    ++pagesCounter_;
    // With two messages, the first press raises the counter to 1 and shows the second page; the
    // next raises it to 2 and closes.
    if (!cfg || static_cast<std::size_t>(pagesCounter_) >= cfg->Messages.size()) {
        // Only paging to the end marks a hint as seen; calling Close directly skips this.
        if (!isGameTutorial_ && step_ >= 0)
            if (AppSettings* settings = GetEngine().Services().Find<AppSettings>())
                settings->TutorialStepComplete(static_cast<std::size_t>(step_));
        Close();
        return;
    }
    PageShow();
}

void TutorialPopup::Close() {
    // Close is also bound as an action of its own, so it needs this guard besides the one in
    // PageNextOrClose.
    if (closing_) return;
    closing_ = true;
    // The exit with a hide tween plays its sound itself.
    if (!TweenPopupHide) PlayUiSound(GetEngine(), ui_sound::kPopupHide);
    if (Background && TweenBackgroundHide) TweenBackgroundHide->Play(*Background);
    pageTerm_.clear();
    Deactivate(
        [this, self = Object().Ref()] {
            // The popup may be destroyed during its exit, so the reference is checked before any
            // member is touched.
            if (!self.Get()) return;
            closing_ = false;
            if (owner) owner->Dismiss();
        },
        TweenPopupHide == nullptr);
}

void TutorialPopup::Minimize() {
    if (closing_) {
        Deactivate({}, true);
        // The empty callback does not reset the flag as the one in Close does, so it is cleared
        // here.
        closing_ = false;
    }
    Object().SetActive(true);
    Object().localScale = Vec3{0.0f, 0.0f, 0.0f};
}

}  // namespace rh
