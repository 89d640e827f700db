#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

    /// Between two games, from the main menu: opens the progress window with the menu's
    /// Progress button and, page by page through the page switcher, opens each locked set's
    /// info window and presses Unlock while it is pressable. Then it starts the next game with
    /// the Play of the newest open set (the last one in the window's order) when that is not
    /// the first set, and otherwise goes back and presses the main menu's Play as before.
    /// The set unlocked, if any, goes to *unlocked. True once a game was asked for; false with
    /// the reason.
    bool PlayFromProgress(std::string* error, std::vector<std::int32_t>* unlocked = nullptr);

private:
    Engine* engine_;
};

}  // namespace rh
