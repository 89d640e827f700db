/*
 * Turns a popup's yes or no into a single answer for whoever triggered the ability. Ask stores the
 * two callbacks and opens the popup; its buttons lead to the subclass's Execute or Cancel, which
 * finish through AnswerOk or AnswerCancel.
 */
#include "abilities/BuildingModalAbility.h"

#include "platform/scene/SceneObject.h"
#include "village/BuildingController.h"

namespace rh {

void BuildingModalAbility::KeepCallbacks(std::function<void()> callbackOk, std::function<void()> callbackCancel) {
    callbackOk_ = std::move(callbackOk);
    callbackCancel_ = std::move(callbackCancel);
    awaiting_ = true;
}

void BuildingModalAbility::AnswerOk() {
    // The callback is moved out and the state cleared before the call, so a callback that triggers
    // this ability again does not have its new callbacks wiped.
    auto ok = std::move(callbackOk_);
    callbackOk_ = {};
    callbackCancel_ = {};
    awaiting_ = false;
    if (ok) ok();
}

void BuildingModalAbility::AnswerCancel() {
    auto cancel = std::move(callbackCancel_);
    callbackOk_ = {};
    callbackCancel_ = {};
    awaiting_ = false;
    if (cancel) cancel();
}

bool BuildingModalAbility::DeclineNow(const std::function<void()>& callbackCancel) {
    if (callbackCancel) callbackCancel();
    return false;
}

bool BuildingModalAbility::AskNoButtons(std::function<void()> callbackOk, std::function<void()> callbackCancel) {
    return Ask(false, std::move(callbackOk), std::move(callbackCancel));
}

bool BuildingModalAbility::AskQuestion(std::function<void()> callbackOk, std::function<void()> callbackCancel) {
    return Ask(true, std::move(callbackOk), std::move(callbackCancel));
}

bool BuildingModalAbility::Ask(bool question, std::function<void()> callbackOk, std::function<void()> callbackCancel) {
    BuildingController* building = Building();
    if (!building) return DeclineNow(callbackCancel);
    // Stored before the popup opens, because yes and no do nothing unless an answer is awaited.
    KeepCallbacks(std::move(callbackOk), std::move(callbackCancel));
    const ObjectRef self = Object().Ref();
    auto yes = [this, self] {
        // The popup may outlive this ability, so the object reference is tested before any member
        // is touched.
        if (self.Get() && !IsDestroyed() && awaiting_) Execute();
    };
    auto no = [this, self] {
        if (self.Get() && !IsDestroyed() && awaiting_) Cancel();
    };
    const bool shown = question ? building->PopupShowQuestion({}, {}, yes, no) : building->PopupShowNoButtons({}, {}, yes, no);
    if (shown) return true;
    Log::Warning("the popup of " + building->Object().Name() + " cannot be shown; its ability is skipped");
    // Clears the waiting state as well as declining, which a bare DeclineNow would not do.
    AnswerCancel();
    return false;
}

}  // namespace rh
