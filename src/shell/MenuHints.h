#pragma once

#include <cstdint>

namespace rh {

class Engine;

/// The menu hints by id, as the content's list of hint pages orders them.
enum class MenuHint : std::int32_t {
    ProgressWindow = 0,  ///< the progress window opened
    LockedSet = 1,       ///< the info window of a set that is not fully unlocked
    OpenSet = 2,         ///< the info window of an open set, with its Play
    ResumeOffered = 3,   ///< the main menu while a saved game can be resumed
    Settings = 4,        ///< the settings panel
    Profile = 5,         ///< the naming panel, where the profile begins
    BuildingPreview = 6, ///< a building's preview
    Leaderboard = 7,     ///< the leaderboard panel
    Summary = 8,         ///< the game summary
};

/// The one-off explanations of the screens a player reaches: a screen asks for its hint each
/// time it opens, and the hint shows only until the player has paged through it once (the
/// settings keep which were seen). The tutorial provides it in its engine's services; without
/// one no hint shows.
class MenuHints {
public:
    virtual ~MenuHints() = default;
    /// Shows the hint when the settings want hints and it was never paged through; whether it
    /// showed.
    virtual bool ShowIfNotShown(std::int32_t hintId) = 0;

    static bool Show(Engine& engine, MenuHint hint);
};

}  // namespace rh
