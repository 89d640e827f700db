#pragma once

#include <cstdint>
#include <vector>

#include "shell/Popup.h"

namespace rh {

class Image;
class Label;
class MyTweenColor;
class SceneObject;
class TutorialController;
struct TutorialStepCfg;

/// The popup of the tutorial, shown without a popups manager over its own layer: one page of
/// a game step or a menu hint at a time. ButtonNext is shown while another page follows and
/// ButtonDismiss on the last one; both run PageNextOrClose. Paging past the last page of a
/// menu hint marks the hint seen in the settings.
class TutorialPopup : public Popup {
public:
    Label* TutorialMessage = nullptr;
    SceneObject* ButtonDismiss = nullptr;
    SceneObject* ButtonNext = nullptr;
    Image* Background = nullptr;
    const MyTweenColor* TweenBackgroundShow = nullptr;
    const MyTweenColor* TweenBackgroundHide = nullptr;

    /// Shows the first page of that step; the owner gives the step's configuration.
    void Show(std::int32_t stepId, bool isGameTutorial);
    void PageNextOrClose();
    void Close();
    /// Scale zero: the popup waits, unseen, for its step's delay. An exit still running is
    /// cut short first, so its end does not dismiss the step that waits.
    void Minimize();

    bool IsGameTutorial() const { return isGameTutorial_; }
    std::int32_t StepShown() const { return step_; }
    std::int32_t PagesCounter() const { return pagesCounter_; }
    /// From Close until the popup is hidden: pressing again does nothing then.
    bool IsClosing() const { return closing_; }
    /// The term of the page shown, empty when none is.
    const std::string& PageTerm() const { return pageTerm_; }

    /// The controller whose lists the popup reads and whose layer it hides on dismissal.
    TutorialController* owner = nullptr;

private:
    const TutorialStepCfg* Config() const;
    void PageShow();

    bool isGameTutorial_ = false;
    std::int32_t step_ = -1;
    std::int32_t pagesCounter_ = 0;
    std::string pageTerm_;
    bool closing_ = false;
};

}  // namespace rh
