#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"
#include "shell/TutorialHost.h"
#include "tutorial/GameTutorialSaveData.h"

namespace rh {

/// The tutorial state of the running game: whether it is the tutorial game still running its
/// steps, and the last step raised. It hears the rules' cues (TutorialHost), raises the steps
/// they offer strictly in order, shows each step through the scene's TutorialController, and
/// answers the lock questions. The gameplay controller owns the game and is told of each step
/// raised (it refreshes the sheet and saves).
///
/// The open-step lists are content: a control is open in a tutorial game only at the steps
/// listed for it; outside a tutorial game, and once the script is over, everything is open.
class GameTutorialController : public Component, public TutorialHost {
public:
    /// Steps at which the turn end may be confirmed.
    std::vector<int> TurnEndUnlockedInSteps;
    /// Steps at which a claimed token may be used.
    std::vector<int> TokenUnlockedInSteps;
    /// Steps at which building storages may be paid.
    std::vector<int> BuildingStorageUnlockedInSteps;
    /// Per round from 0: the index (0 to 2) of the only token slot that may be selected.
    std::vector<int> TokensForcedSelectionInRound;

    static GameTutorialController* Instance(Engine& engine);

    void NewGame(bool isTutorialEnabled);
    void Restore(const GameTutorialSaveData& data);
    GameTutorialSaveData GenerateSaveData() const;

    bool IsEnabled() const { return isTutorialEnabled_; }
    int CurrentStep() const override { return currentStep_; }
    /// The number of game steps: the TutorialController's list, else the script's.
    int StepsCount() const;

    /// Raises stepId when it is the next step of a running tutorial game; whether it did.
    /// Raising the last step ends the script.
    bool Step(int stepId);

    bool IsTokenLocked() const { return LockedOutside(TokenUnlockedInSteps); }
    bool IsTurnEndLocked() const { return LockedOutside(TurnEndUnlockedInSteps); }
    bool IsBuildingStorageLocked() const { return LockedOutside(BuildingStorageUnlockedInSteps); }
    /// The selectable token slots in that round (from 0): three entries.
    std::array<bool, 3> TokensAvailibility(std::int32_t round) const;
    /// The scripted faces of this roll, when the tutorial game scripts it.
    std::optional<std::array<int, 4>> ScriptedRoll() const;

    /// Runs after every step raised, with its id (the game refreshes and saves here).
    std::function<void(int)> onStepRaised;
    /// Raised after onStepRaised, for whoever follows the script (the tutorial bot).
    Signal<int> OnStepRaised;
    /// The running game's round from 0, for the token slots; without it, round 0.
    std::function<std::int32_t()> roundNow;

    // --- TutorialHost ------------------------------------------------------------------------
    bool IsRunning() const override { return isTutorialEnabled_; }
    bool IsOpenIn(const std::vector<int>& unlockedSteps) const override { return !LockedOutside(unlockedSteps); }
    std::array<bool, 3> TokenSlotsOpen() const override { return TokensAvailibility(roundNow ? roundNow() : 0); }
    bool IsStorageOpen() const override { return !IsBuildingStorageLocked(); }
    void Hear(PlayCue cue, std::string_view name, int value) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool LockedOutside(const std::vector<int>& unlockedSteps) const;

    bool isTutorialEnabled_ = false;
    int currentStep_ = -1;
};

}  // namespace rh
