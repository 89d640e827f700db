#pragma once

#include "platform/scene/Component.h"

namespace rh {

class Button;

/// The main menu panel's buttons, named so the game flow binds Play and Resume and a bot finds
/// what a player would press; the others act through their clicks in content (Settings,
/// Progress and Achievements show their panels, Leaderboard goes through the game controller, Quit asks before the app quits).
class MainMenu : public Component {
public:
    Button* Play = nullptr;
    Button* Resume = nullptr;
    Button* Progress = nullptr;
    Button* Settings = nullptr;
    Button* Achievements = nullptr;
    Button* Leaderboard = nullptr;
    Button* Quit = nullptr;

    /// The main menu shown now (active in the hierarchy), or nullptr.
    static MainMenu* Shown(Engine& engine);
};

}  // namespace rh
