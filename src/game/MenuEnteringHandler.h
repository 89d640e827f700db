#pragma once

#include "platform/scene/Component.h"

namespace rh {

class MenuPanel;

/// Decides, each time the menu is entered (its object enabled: the first start, and every
/// return from a game), which panel shows: `MainMenu` when the active profile is created,
/// `ProfileCreator` (the naming panel) otherwise. A game without profiles (tests, tools) has
/// nobody to name and shows the main menu. The cloud check starts with the main menu.
///
/// It sits after the panels manager (on its object or below it), so it has the last word over
/// the manager's starting panel.
class MenuEnteringHandler : public Component {
public:
    MenuPanel* MainMenu = nullptr;
    MenuPanel* ProfileCreator = nullptr;

    void OnEnteringToMenu();

protected:
    void OnEnable() override;
};

}  // namespace rh
