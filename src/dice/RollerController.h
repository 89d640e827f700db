#pragma once

// The contract of the dice roller, shared by the dice and the game flow. The implementation
// (RollerController.cpp) comes with the dice roller's own work.

#include <functional>
#include <memory>
#include <vector>

#include "dice/Dice.h"
#include "dice/DiceRollerSaveData.h"
#include "dice/RollerControllerStage.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

namespace rh {

class Button;
class DiceDummy;
class DicePreviewController;
class Label;
class MyTweenColor;
class RollerHost;
class SceneObject;
class VillageTheme;

/// Dice are plain records owned by the gameplay controller for the whole game; every list
/// that hands them around (the empire's, the roller's, an ability's) shares the same records.
using DicePtr = std::shared_ptr<Dice>;

/// The full-screen view in which the dice are thrown (or drawn at once with the instant-roll
/// setting) and read. Driven by the gameplay controller: Setup, Activate (which makes the
/// first roll), the player's re-rolls and Close, then ReturnDices.
class RollerController : public Component {
public:
    // --- configuration (content) ---------------------------------------------------------------
    /// The engine's time scale while thrown dice are moving.
    float RollTimeScale = 1.0f;
    /// Per-axis range of the impulse that throws a die.
    Vec3 ForceMin;
    Vec3 ForceMax;
    SceneObject* StartPosition = nullptr;
    float OffsetY = 0.0f;
    float OffsetX = 0.0f;
    float OffsetZ = 0.0f;
    SceneObject* PlacedPosition = nullptr;
    Vec3 PlacedOffset;
    Button* ButtonClose = nullptr;
    Button* ButtonRoll = nullptr;
    Button* ButtonReroll = nullptr;
    Label* ButtonRerollTxt = nullptr;
    /// Localisation term of the word on the re-roll button.
    std::string ButtonRerollLocalizedString;
    rh::DicePreviewController* DicePreviewController = nullptr;
    MyTweenColor* FadeInTween = nullptr;
    MyTweenColor* FadeOutTween = nullptr;

    /// The game this roller serves (set by the gameplay controller).
    RollerHost* host = nullptr;

    // --- operations -----------------------------------------------------------------------------
    void Setup(std::vector<DicePtr> dices, int attempts, std::vector<DicePtr> previewDice,
               std::function<void()> onDiceRollStart);
    void Activate(const VillageTheme* theme, std::function<void()> deactivationCallback);
    void Roll();
    void Close();
    void Deactivate();
    void StageDone();
    /// The dice list, leaving the roller an empty one.
    std::vector<DicePtr> ReturnDices();
    DiceRollerSaveData GenerateSaveData() const;
    void Restore(const DiceRollerSaveData& data);

    RollerControllerStage Stage() const { return stage_; }
    int AttemptsLeft() const { return attemptsLeft_; }
    const std::vector<DicePtr>& Dices() const { return dices_; }

private:
    std::function<void()> onDiceRollStart_;
    std::function<void()> deactivationCallback_;
    RollerControllerStage stage_ = RollerControllerStage::PreRoll;
    bool stageIsDone_ = false;
    int attemptsLeft_ = 0;
    std::vector<DicePtr> dices_;
    std::vector<DiceDummy*> diceDummies_;
    float timeSinceRoll_ = 0.0f;
};

}  // namespace rh
