#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Step.h"
#include "shell/MenuHints.h"
#include "tutorial/TutorialStepCfg.h"

namespace rh {

class SceneObject;
class TutorialPopup;

/// The tutorial's pages and its popup: the menu hints (StepsInformations, by hint id) and the
/// steps of the tutorial game (GameStepsInformations, by step id), both shown in TutorialPopup
/// over VisibleObject, the layer that is hidden at start and on dismissal. One per scene; a
/// second one destroys itself when it wakes. It is its engine's MenuHints.
class TutorialController : public Component, public MenuHints {
public:
    /// The village set of the tutorial game.
    std::int32_t TutorialSetId = 0;
    std::vector<TutorialStepCfg> StepsInformations;
    std::vector<TutorialStepCfg> GameStepsInformations;
    rh::TutorialPopup* TutorialPopup = nullptr;
    SceneObject* VisibleObject = nullptr;

    static TutorialController* Instance(Engine& engine);

    /// Shows menu hint stepId when the settings want hints and it was never paged through;
    /// whether it showed.
    bool ShowIfNotShown(std::int32_t stepId) override;
    /// Hides a menu hint still shown (a game is starting); a game step stays.
    void DismissMenuHint();
    /// Shows game step stepId: at once, or minimised until its Delay has passed.
    void ShowGameStep(std::int32_t stepId);
    /// Hides the layer (the popup's close ends here).
    void Dismiss();

    /// The configuration of a step or hint, or nullptr when the content has none.
    const TutorialStepCfg* StepConfig(std::int32_t stepId, bool isGameTutorial) const;
    /// Whether the popup is on screen at full size (not hidden, not waiting its delay).
    bool IsPopupShown() const;
    /// Whether a game step waits its delay, minimised.
    bool IsWaiting() const { return waiting_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Delays below this show at once.
    static constexpr float kDelayMin = 0.01f;

    void PopupShow(std::int32_t stepId, bool isGameTutorial);
    Step ShowAfter(float seconds, std::int32_t stepId);

    bool waiting_ = false;
};

}  // namespace rh
