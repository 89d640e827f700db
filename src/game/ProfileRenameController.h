#pragma once

#include "platform/scene/Component.h"

namespace rh {

class Button;
class InputField;
class MenuPanel;

/// The rename panel: shown, its input holds the current name and has the keyboard; Accept is
/// enabled exactly while the name holds more than blanks, renames the active profile (saved
/// locally and to the cloud) and goes back to `BackToMenu`.
class ProfileRenameController : public Component {
public:
    InputField* inputField = nullptr;
    Button* ButtonAccept = nullptr;
    MenuPanel* BackToMenu = nullptr;

    /// Fills the input with the current name (the panel's activation runs it).
    void Show();
    void Refresh();
    void Accept();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// The input takes the keyboard on the first frame the panel shows (its own components
    /// are enabled after the panel's).
    bool focusPending_ = false;
    int inputListener_ = -1;
    int submitListener_ = -1;
};

}  // namespace rh
