#pragma once

#include <vector>

#include "platform/scene/ObjectRef.h"
#include "shell/Popup.h"

namespace rh {

class ISelectableContent;

class Image;
class Label;
class TokenController;
class TokenDisplay;

/// The popup of a claimed favor token, a copy of the token's PopupTemplate that belongs to its
/// TokenController (made hidden when the token is claimed or restored, destroyed with it).
/// A token is used once: the confirm button (ButtonOK, bound in the template to the kind's
/// claim) is interactable only while the token is unused, and the selector kinds also want a
/// choice made.
class TokenPopup : public Popup {
public:
    rh::TokenDisplay* TokenDisplay = nullptr;
    rh::Image* TokenImage = nullptr;
    Label* TokenName = nullptr;
    Label* TokenDescription = nullptr;
    /// The confirm button (not the base's ButtonOk, which popup types show and hide).
    Button* ButtonOK = nullptr;

    void Setup(TokenController* tokenController);
    /// The token's name, description and pictures; the cancel button only when the popup
    /// allows cancelling; the confirm button by ConfirmAllowed.
    virtual void Refresh();
    void OnEnteringComplete() override;

    /// The claimed token, or nullptr once it is gone.
    TokenController* Controller() const;
    bool IsTokenUsed() const;

protected:
    void OnEnable() override { Refresh(); }
    /// Whether the confirm button may be pressed now: the token is not used (kinds add their
    /// choice).
    virtual bool ConfirmAllowed() const { return !IsTokenUsed(); }
    void ConfirmRefresh();
    void ConfirmDisable();
    /// This round's resource dice, as the choices of a die selector (boon, yield).
    std::vector<ISelectableContent*> RoundResourceDice() const;

private:
    TokenController* tokenController_ = nullptr;
    ObjectRef controllerRef_;
};

}  // namespace rh
