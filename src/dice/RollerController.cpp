/*
 * Runs a roll as a small state machine: leaving PreRoll throws the dice, Rolling waits for them
 * and reads them, and PostRoll waits for a re-roll or closing. The roll methods set stage_ to the
 * stage to finish and raise stageIsDone_; the running StageProcess sees the flag, and
 * StageTransition does the closing work, picks the next stage and starts a new process through
 * StageStart. The records in dices_ and the physical dice in diceDummies_ are matched by index,
 * and AssignResults copies faces from the physical dice to the records.
 */
#include "dice/RollerController.h"

#include <array>
#include <utility>

#include "dice/DiceDummy.h"
#include "dice/DicePreviewController.h"
#include "dice/DiceWorker.h"
#include "dice/RollerHost.h"
#include "persistence/AppSettings.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/log/Log.h"
#include "platform/physics/DicePhysicsSystem.h"
#include "platform/render/DiceTableView.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/AppText.h"
#include "shell/SequenceExtensions.h"
#include "shell/FadeImage.h"
#include "shell/MyTweenColor.h"

namespace rh {

namespace {

void Show(Button* button, bool shown) {
    if (button) button->Object().SetActive(shown);
}

}  // namespace

// --- set-up and opening -----------------------------------------------------------------------

void RollerController::Setup(std::vector<DicePtr> dices, int attempts, std::vector<DicePtr> previewDice,
                             std::function<void()> onDiceRollStart) {
    onDiceRollStart_ = std::move(onDiceRollStart);
    dices_ = std::move(dices);
    BindDice(GetEngine(), dices_);
    BindDice(GetEngine(), previewDice);
    if (DicePreviewController) DicePreviewController->Setup(previewDice);
    stage_ = RollerControllerStage::PreRoll;
    // The opening roll is counted too: 3 attempts leave 2 re-rolls after it.
    attemptsLeft_ = attempts;
}

void RollerController::Activate(const TableLook* look, std::function<void()> deactivationCallback) {
    deactivationCallback_ = std::move(deactivationCallback);
    if (look) {
        if (GroundMesh) GroundMesh->ground = look->Ground;
        if (GroundFillMesh) GroundFillMesh->groundFill = look->GroundFill;
    }
    Object().SetActive(true);
    // Dice restored after a finished roll have faces but no bodies yet, so they are laid out again
    // from their records; no new roll follows in this stage.
    if (stage_ == RollerControllerStage::PostRoll) GenerateRolledDummies();
    // Must come before the roll below: StageStart clears stageIsDone_, which the roll raises to
    // get the process moving.
    StageStart();
    Fade(true, FadeInTween, {});
    if (stage_ == RollerControllerStage::PreRoll) {
        TutorialRoll();
    }
}

// --- stage process ----------------------------------------------------------------------------

void RollerController::StageStart() {
    stageIsDone_ = false;
    ButtonsSetup();
    if (stage_ == RollerControllerStage::PreRoll) {
        RemoveDummies();
        PlaySound(RollSfx);
    }
    // One process at a time: a process ends right after it calls StageStart.
    StopAllSteps();
    StartStep(StageProcess());
}

Step RollerController::StageProcess() {
    while (true) {
        // Instant and scripted rolls arrive as Rolling with the flag already up, so they skip the
        // wait and go straight to the transition.
        if (stage_ == RollerControllerStage::Rolling && !stageIsDone_) {
            timeSinceRoll_ += GetEngine().GetTime().deltaTime;
            bool resting = true;
            for (const DiceDummy* d : diceDummies_)
                if (d && !d->IsSleeping()) resting = false;
            // A die that came to rest on another or leaning on one is tipped over and rolls on.
            if (resting)
                if (auto* physics = GetEngine().GetSystem<DicePhysicsSystem>())
                    resting = physics->World().KnockOverCocked() == 0;
            // The cut-off bounds the wait when dice keep moving or keep being tipped over. It
            // counts scaled time, so with a RollTimeScale of 2 it comes after about 1 real second.
            if (resting || timeSinceRoll_ > kRollCutOffSeconds) {
                PlaySound(ResultSfx);
                stageIsDone_ = true;
            }
        }
        if (stageIsDone_) {
            StageTransition();
            co_return;
        }
        co_await NextFrame{};
    }
}

void RollerController::StageTransition() {
    switch (stage_) {
        case RollerControllerStage::PreRoll:
            // Without this reset a re-roll would start with the last throw's time and could be cut
            // off at once.
            timeSinceRoll_ = 0.0f;
            stage_ = RollerControllerStage::Rolling;
            // RollSetup only appends to diceDummies_, so the old dice must go first or dummy i
            // would no longer belong to die i.
            RemoveDummies();
            RollSetup();
            StageStart();
            break;
        case RollerControllerStage::Rolling:
            GetEngine().SetTimeScale(1.0f);
            // Faces are read and the stage advanced before the save, so that a save taken by the
            // host holds the new faces together with PostRoll.
            AssignResults();
            stage_ = RollerControllerStage::PostRoll;
            if (host) host->GameSave();
            StageStart();
            break;
        case RollerControllerStage::PostRoll:
            // Nothing is left to finish here, so the flag is cleared and the wait for the player
            // begins again.
            StageStart();
            break;
    }
}

// Takes effect when the process next checks the flag. During Rolling it ends the wait early, and
// the dice are read as they lie.
void RollerController::StageDone() { stageIsDone_ = true; }

void RollerController::ButtonsSetup() {
    const bool post = stage_ == RollerControllerStage::PostRoll;
    Show(ButtonClose, post);
    Show(ButtonRoll, stage_ == RollerControllerStage::PreRoll);
    const bool reroll = post && attemptsLeft_ > 0;
    Show(ButtonReroll, reroll);
    if (reroll && ButtonRerollTxt)
        ButtonRerollTxt->SetText(AppText::Translate(GetEngine(), ButtonRerollLocalizedString) + " (" +
                                 std::to_string(attemptsLeft_) + ")");
}

// --- rolling ----------------------------------------------------------------------------------

bool RollerController::InstantRoll() const {
    // The player's setting, or the host's own wish (a showcase, a test).
    const AppSettings* settings = Service<AppSettings>();
    return (settings && settings->Current.IsRollInstant) || (host && host->InstantRollEnabled());
}

void RollerController::Roll() {
    attemptsLeft_ -= 1;
    if (onDiceRollStart_) onDiceRollStart_();
    if (InstantRoll()) {
        for (const DicePtr& d : dices_)
            if (d) d->Roll(GetEngine().Rng());
        // The laid-out dice stand in for a finished throw: with the stage set to Rolling and the
        // flag up, the usual transition reads the same faces back, saves and shows the buttons.
        GenerateRolledDummies();
        stageIsDone_ = true;
        stage_ = RollerControllerStage::Rolling;
    } else {
        stageIsDone_ = true;
        // Leaving PreRoll is what throws the dice, so a re-roll made from PostRoll steps back to
        // it with the flag up.
        stage_ = RollerControllerStage::PreRoll;
    }
}

void RollerController::TutorialRoll() {
    const bool shape = dices_.size() == 4 && dices_[0] && dices_[1] && dices_[2] && dices_[3] &&
                       dices_[0]->GetDiceType() == DiceType::Resource &&
                       dices_[1]->GetDiceType() == DiceType::Resource &&
                       dices_[2]->GetDiceType() == DiceType::Resource && dices_[3]->GetDiceType() == DiceType::Worker;
    const std::optional<std::array<int, 4>> faces = host ? host->ScriptedRoll() : std::nullopt;
    if (!shape || !faces) {
        Roll();
        return;
    }
    attemptsLeft_ -= 1;
    // These faces pass through the dummies and are read back by AssignResults, so a value outside
    // 0 to 5 would be laid out, and then recorded, as face 0.
    for (std::size_t i = 0; i < 4; ++i) dices_[i]->RolledFace = (*faces)[i];
    host->ScriptedRollShown();
    GenerateRolledDummies();
    stageIsDone_ = true;
    stage_ = RollerControllerStage::Rolling;
}

DiceHand RollerController::Hand() const {
    DiceHand hand;
    hand.Origin = StartPosition ? StartPosition->WorldPosition() : Vec3{};
    hand.OffsetX = OffsetX;
    hand.OffsetY = OffsetY;
    hand.OffsetZ = OffsetZ;
    hand.ForceMin = ForceMin;
    hand.ForceMax = ForceMax;
    hand.SpinMax = SpinMax;
    return hand;
}

SceneObject* RollerController::MakeDummy(const Dice& die, SceneObject* parent) {
    const Template* tmpl = die.GetDummyTemplate();
    if (!tmpl) {
        Log::Warning("RollerController: a die has no dummy template (is its config in the scene?); it is not shown");
        return nullptr;
    }
    return Instantiate(*tmpl, parent);
}

void RollerController::RollSetup() {
    Engine& engine = GetEngine();
    engine.SetTimeScale(RollTimeScale);
    std::vector<SceneObject*> copies;
    for (const DicePtr& die : dices_) {
        SceneObject* copy = die ? MakeDummy(*die, StartPosition) : nullptr;
        // A die without a dummy still takes a slot, as nullptr, to keep the indexes matched;
        // copies leaves it out, so the throwing places have no gap.
        diceDummies_.push_back(copy ? copy->GetComponent<DiceDummy>() : nullptr);
        if (copy) copies.push_back(copy);
    }
    // The shuffle picks only each die's throwing place; dummy i still belongs to die i.
    Random& rng = engine.Rng();
    SequenceExtensions::Shuffle(copies, rng);
    const DiceHand hand = Hand();
    // If copies A, B, C are shuffled to C, A, B, then C is thrown from place 0, while diceDummies_
    // still lists A, B, C.
    for (std::size_t i = 0; i < copies.size(); ++i)
        if (auto* dummy = copies[i]->GetComponent<DiceDummy>()) dummy->Throw(hand.Throw(rng, static_cast<int>(i)));
    PlaySound(RollSfx);
}

void RollerController::GenerateRolledDummies() {
    RemoveDummies();
    // With four dice and a PlacedOffset of 2 along x, the row starts 3 before the centre and the
    // dice lie at -3, -1, 1 and 3.
    const Vec3 centre = PlacedPosition ? PlacedPosition->WorldPosition() : Vec3{};
    // Centred: the first die half the row's length before the centre, so n dice spread over
    // (n - 1) steps around PlacedPosition.
    Vec3 point = centre - PlacedOffset * (0.5f * static_cast<float>(dices_.size() > 0 ? dices_.size() - 1 : 0));
    for (const DicePtr& die : dices_) {
        SceneObject* copy = die ? MakeDummy(*die, PlacedPosition) : nullptr;
        DiceDummy* dummy = copy ? copy->GetComponent<DiceDummy>() : nullptr;
        if (dummy) {
            dummy->MoveTo(point);
            dummy->SetFaceUp(die->RolledFace);
        }
        diceDummies_.push_back(dummy);
        // The place moves on even for a die that couldn't be shown, which leaves a gap in the row.
        point = point + PlacedOffset;
    }
}

void RollerController::AssignResults() {
    // The lists can differ in length, for instance with no dummies after RemoveDummies; a die
    // without a dummy keeps the face it had.
    const std::size_t n = std::min(diceDummies_.size(), dices_.size());
    for (std::size_t i = 0; i < n; ++i)
        if (diceDummies_[i] && dices_[i]) dices_[i]->RolledFace = diceDummies_[i]->GetFaceUP();
}

void RollerController::RemoveDummies() {
    for (DiceDummy* d : diceDummies_)
        if (d && !d->Object().IsDestroyed()) GetEngine().Destroy(d->Object());
    // The pointers go together with the objects, because StageProcess and AssignResults use
    // whatever is still listed.
    diceDummies_.clear();
}

// --- closing ----------------------------------------------------------------------------------

void RollerController::Close() {
    AssignResults();
    Deactivate();
}

void RollerController::Deactivate() {
    // Closing may come while dice are still moving, when the engine runs at RollTimeScale.
    GetEngine().SetTimeScale(1.0f);
    // The object stays active until the fade ends, and the callback runs after it is hidden.
    // Without a FadeImage both happen before this call returns.
    Fade(false, FadeOutTween, [this] {
        Object().SetActive(false);
        if (deactivationCallback_) deactivationCallback_();
    });
}

std::vector<DicePtr> RollerController::ReturnDices() { return std::exchange(dices_, {}); }

// --- saving -----------------------------------------------------------------------------------

DiceRollerSaveData RollerController::GenerateSaveData() const {
    DiceRollerSaveData data;
    data.Stage = stage_;
    data.RollingAttemptsLeft = attemptsLeft_;
    // Each die is cloned, so later rolls don't change the saved record. Null entries are dropped,
    // which closes up the indexes.
    for (const DicePtr& d : dices_)
        if (d) data.Dice.push_back(d->Clone());
    return data;
}

void RollerController::Restore(const DiceRollerSaveData& data) {
    stage_ = data.Stage;
    attemptsLeft_ = data.RollingAttemptsLeft;
    dices_.clear();
    // The roller takes its own clones and leaves the record's dice alone; like fresh dice, they
    // must be bound to this engine before their configuration is read.
    for (const auto& d : data.Dice)
        if (d) dices_.push_back(DicePtr(d->Clone()));
    BindDice(GetEngine(), dices_);
}

// --- helpers ----------------------------------------------------------------------------------

void RollerController::PlaySound(const std::string& clip) const {
    if (clip.empty()) return;
    if (auto* audio = AudioSystem::Of(GetEngine())) audio->Backend().PlayEffect(clip);
}

void RollerController::Fade(bool in, const MyTweenColor* tween, std::function<void()> done) {
    FadeImage* fade = FadeImage::Instance(GetEngine());
    if (!fade) {
        if (done) done();
        return;
    }
    if (in)
        fade->FadeInStart(tween, std::move(done));
    else
        fade->FadeOutStart(tween, std::move(done));
}

}  // namespace rh
