#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dice/Dice.h"
#include "dice/DiceRollerSaveData.h"
#include "dice/RollerControllerStage.h"
#include "platform/math/Vec3.h"
#include "platform/physics/DiceHand.h"
#include "platform/scene/Component.h"

namespace rh {

class Button;
class DiceDummy;
class DicePreviewController;
class DiceTableView;
class Label;
class MyTweenColor;
class RollerHost;
class SceneObject;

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
    /// Each die's spin per axis is drawn from [-SpinMax, SpinMax] rad/s.
    float SpinMax = 0.0f;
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
    /// The table; the village theme gives its ground and ground-fill sprites.
    DiceTableView* GroundMesh = nullptr;
    DiceTableView* GroundFillMesh = nullptr;
    rh::DicePreviewController* DicePreviewController = nullptr;
    MyTweenColor* FadeInTween = nullptr;
    MyTweenColor* FadeOutTween = nullptr;
    /// Effect clips: when the dice leave the hand, and when they are read.
    std::string RollSfx = "dice_roll";
    std::string ResultSfx = "dice_result";
    /// Scaled seconds after a throw at which the dice are read as they lie.
    static constexpr float kRollCutOffSeconds = 2.0f;

    /// The game this roller serves (set by the gameplay controller).
    RollerHost* host = nullptr;

    // --- operations -----------------------------------------------------------------------------
    void Setup(std::vector<DicePtr> dices, int attempts, std::vector<DicePtr> previewDice,
               std::function<void()> onDiceRollStart);
    /// The table's sprites of a village set (its theme's roller materials).
    struct TableLook {
        std::string Ground;
        std::string GroundFill;
    };
    /// Opens the roller; with a look, the table takes its sprites first.
    void Activate(const TableLook* look, std::function<void()> deactivationCallback);
    void Roll();
    /// Whether rolls skip the throw: the player's setting (AppSettings) or the host's.
    bool InstantRoll() const;
    void Close();
    void Deactivate();
    void StageDone();
    /// The dice list, leaving the roller an empty one.
    std::vector<DicePtr> ReturnDices();
    DiceRollerSaveData GenerateSaveData() const;
    void Restore(const DiceRollerSaveData& data);

    RollerControllerStage Stage() const { return stage_; }
    /// The throw this roller makes, from its configuration and where its start position is.
    DiceHand Hand() const;
    int AttemptsLeft() const { return attemptsLeft_; }
    const std::vector<DicePtr>& Dices() const { return dices_; }
    /// The physical dice; dummy i belongs to die i (nullptr for a die without a template).
    const std::vector<DiceDummy*>& DiceDummies() const { return diceDummies_; }

    /// Lays the dice out in a row showing their faces, centred on PlacedPosition.
    void GenerateRolledDummies();
    /// The first roll of an opening: the host's scripted faces when it has them for three
    /// resource dice and a worker die, else Roll().
    void TutorialRoll();

private:
    void StageStart();
    Step StageProcess();
    void StageTransition();
    void ButtonsSetup();
    void RollSetup();
    void AssignResults();
    void RemoveDummies();
    void PlaySound(const std::string& clip) const;
    /// Fades the screen through the scene's FadeImage (in: clears it, out: to opaque), then
    /// done; without a FadeImage, done at once.
    void Fade(bool in, const MyTweenColor* tween, std::function<void()> done);
    SceneObject* MakeDummy(const Dice& die, SceneObject* parent);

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
