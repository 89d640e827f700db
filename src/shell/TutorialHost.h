#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace rh {

class Engine;

/// A moment of play that the rules announce to whoever follows the game's script (the
/// tutorial). The rules only say what happened; which lesson it ends is the tutorial's business.
enum class PlayCue {
    ScriptedRollShown,      ///< a scripted roll was laid out
    TokenSelectionStarted,  ///< the token-selection stage began
    TokenClaimingEnded,     ///< claiming ended with no automatic popup left and a token taken
    BuildingBuilt,          ///< a building became built
    ExportPopupShown,       ///< the export token's popup opened
    ExportTraded,           ///< an export trade was given
    ExpandingStarted,       ///< the empire-expanding stage began
    BridgeBuilt,            ///< value: the bridge's id
    YieldClaimed,           ///< a yield token was claimed
    Harvested,              ///< name: the resource; value: what the treasury now holds of it
    ConstructionCrossed,    ///< name: the construction box's object name
    ShapeBuilt,             ///< a building shape was placed
    BuildingPopupShown,     ///< name: the building's object name (in play, not a preview)
    StorageBoxFilled,       ///< a storage box was filled and paid its points
};

/// What the rules below the tutorial need from it: hearing the cues, and whether a control is
/// open now. The running game provides it in its engine's services; without one (tests of a
/// single rule, the showcase scenes) nothing is scripted and everything is open.
class TutorialHost {
public:
    virtual ~TutorialHost() = default;

    /// Whether a scripted game is running its steps.
    virtual bool IsRunning() const = 0;
    /// The last step raised, -1 before the first (meaningful while running).
    virtual int CurrentStep() const = 0;
    /// Whether an element that the content opens at these steps may be used now: always
    /// outside a scripted game.
    virtual bool IsOpenIn(const std::vector<int>& unlockedSteps) const = 0;
    /// The token slots (of three) that may be selected in this round's token selection.
    virtual std::array<bool, 3> TokenSlotsOpen() const = 0;
    /// Whether the buildings' storages may be paid now (every storage at once): always outside
    /// a scripted game.
    virtual bool IsStorageOpen() const = 0;
    virtual void Hear(PlayCue cue, std::string_view name, int value) = 0;

    /// The engine's host, or nullptr.
    static TutorialHost* Of(Engine& engine);
    static bool Running(Engine& engine);
    /// The current step while a scripted game runs, else -1.
    static int StepNow(Engine& engine);
    static bool OpenIn(Engine& engine, const std::vector<int>& unlockedSteps);
    static bool StorageOpen(Engine& engine);
    static void Cue(Engine& engine, PlayCue cue, std::string_view name = {}, int value = 0);
};

}  // namespace rh
