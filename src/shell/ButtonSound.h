#pragma once

#include "platform/scene/Component.h"

namespace rh {

class Button;
class UISoundPlayer;

/// Gives the button on its object a sound: while enabled it listens to the button's click and
/// plays its kind's sound through the game's UISoundPlayer. The kinds are the small classes
/// below (one sound each, chosen in content by type name).
class ButtonSound : public Component {
public:
    /// The kind's sound.
    virtual void OnClick() = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The game's sound player, or nullptr (silent).
    UISoundPlayer* Player() const;

private:
    Button* button_ = nullptr;
    int listener_ = -1;
};

class ButtonSoundBack : public ButtonSound {
public:
    void OnClick() override;
};
class ButtonSoundCancel : public ButtonSound {
public:
    void OnClick() override;
};
class ButtonSoundClaim : public ButtonSound {
public:
    void OnClick() override;
};
class ButtonSoundConfirm : public ButtonSound {
public:
    void OnClick() override;
};
class ButtonSoundTap : public ButtonSound {
public:
    void OnClick() override;
};

}  // namespace rh
