#pragma once

#include "platform/input/KeyInput.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace rh {

class Template;

/// The back key (Escape, a phone's back key) during a game, on the gameplay controller's
/// object (so it hears only while a game runs):
/// - a button that the key drives (a `KeyButton` shown in front, such as a question's No)
///   answers it, and this does nothing;
/// - else a popup is open: one that can be cancelled is closed; one that must be answered
///   stays;
/// - else it asks, in a copy of ReturnPopupTemplate (a Yes/No popup), whether to go back to
///   the main menu; Yes leaves through the menu's `ExitToMenu` (the game is saved at every
///   change and the menu's Resume takes it up again), No plays on.
class GameBackKey : public Component {
public:
    KeyCode Key = KeyCode::Escape;
    const Template* ReturnPopupTemplate = nullptr;

    /// The copy of ReturnPopupTemplate, once made; nullptr before.
    SceneObject* ReturnPopup() const { return returnPopup_.Get(); }

protected:
    void Update() override;

private:
    void AskReturn();

    ObjectRef returnPopup_;
};

}  // namespace rh
