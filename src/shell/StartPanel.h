#pragma once

#include "platform/scene/ActionList.h"
#include "platform/scene/Component.h"

namespace rh {

class Button;

/// The first panel of the menu: the game's name, a tagline and the Play, Resume and Quit
/// buttons. The buttons are named so the game flow can bind Play and Resume; Quit's click
/// is bound in content. `OnBack` is what the back key (Escape) does while the panel is shown.
class StartPanel : public Component {
public:
    Button* Play = nullptr;
    Button* Resume = nullptr;
    Button* Quit = nullptr;
    ActionList OnBack;

    /// Runs OnBack (sender: this object).
    void Back();

    /// The start panel shown now (active in the hierarchy), or nullptr.
    static StartPanel* Shown(Engine& engine);
};

}  // namespace rh
