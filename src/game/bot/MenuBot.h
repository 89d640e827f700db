#pragma once

#include <string>

namespace rh {

class Engine;

/// Takes a bot from the app's start to the main menu as a player goes: it waits through the
/// loading scene (its bar and the menu's fade-in), and when the naming panel shows it types
/// the nick into its input (as keys would) and presses Continue. Fixed step 1/60 s.
class MenuBot {
public:
    explicit MenuBot(Engine& engine) : engine_(&engine) {}

    /// True once the main menu is shown and the screen is still; false with the reason.
    bool EnterMenu(const std::string& nick, std::string* error);

private:
    Engine* engine_;
};

}  // namespace rh
