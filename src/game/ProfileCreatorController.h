#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace rh {

class Button;
class InputField;
class MenuPanel;

/// The naming panel shown on the first start: the player types the empire's name; Continue is
/// enabled exactly while the name holds more than blanks, and creates the active profile with
/// that name (blanks at its ends dropped), then shows the main menu.
class ProfileCreatorController : public Component {
public:
    bool AutoProfileCreating = false;
    InputField* inputField = nullptr;
    Button* Continue = nullptr;
    MenuPanel* MainMenu = nullptr;

    /// The name the input would give: its text without blanks at its ends.
    static std::string NickOf(const std::string& input);

    void Refresh();
    /// Continue's click (and Return in the input).
    void Accept();
    /// With AutoProfileCreating: the profile is made with its default name at once.
    void AutoGenerateProfileAndExit();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// The input takes the keyboard on the first frame the panel shows (its own components
    /// are enabled after the panel's).
    bool focusPending_ = false;
    bool hintPending_ = false;
    int inputListener_ = -1;
    int submitListener_ = -1;
};

}  // namespace rh
