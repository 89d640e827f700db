#pragma once

#include <functional>

#include "abilities/BuildingAbility.h"

namespace rh {

/// An ability that the round stage machine also starts at a fixed stage of every round
/// (ModalStage, given by the three stage kinds). Trigger either answers at once (false, with
/// callbackCancel already invoked) or opens the building's popup and answers later, exactly
/// once, from Execute (the popup's yes) or Cancel (its no).
///
/// The kept callbacks are handed out once: AnswerOk and AnswerCancel take them both, so a
/// second answer (a popup closed twice, a stale button) does nothing.
class BuildingModalAbility : public BuildingAbility {
public:
    bool Trigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) override = 0;
    /// The player accepted (the popup's Yes).
    virtual void Execute() = 0;
    /// The player declined (the popup's No).
    virtual void Cancel() = 0;

    /// A Trigger has opened the popup and its answer is still to come.
    bool IsAwaitingAnswer() const { return awaiting_; }

protected:
    /// A modal ability reacts to its listened event only through its Response.
    bool PerformAction(SceneObject*) override { return false; }

    void KeepCallbacks(std::function<void()> callbackOk, std::function<void()> callbackCancel);
    void AnswerOk();
    void AnswerCancel();
    /// Keeps the callbacks and shows the building's popup without standard buttons (its
    /// content brings them) or as a yes-or-no question, yes bound to Execute and no to Cancel.
    /// When the popup cannot be shown, the callbacks are dropped, callbackCancel is invoked and
    /// the result is false, so the stage machine never waits for an answer that cannot come.
    bool AskNoButtons(std::function<void()> callbackOk, std::function<void()> callbackCancel);
    bool AskQuestion(std::function<void()> callbackOk, std::function<void()> callbackCancel);
    /// callbackCancel when given; the false a Trigger returns when it answers at once.
    static bool DeclineNow(const std::function<void()>& callbackCancel);

private:
    bool Ask(bool question, std::function<void()> callbackOk, std::function<void()> callbackCancel);

    std::function<void()> callbackOk_;
    std::function<void()> callbackCancel_;
    bool awaiting_ = false;
};

}  // namespace rh
