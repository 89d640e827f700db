#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Signal.h"

namespace rh {

class GamePlayController;
class MenuTutorialPrompt;
class MyTweenColor;
class SceneObject;
class StartPanel;
class Template;

/// The menu-side entry point of the game flow, on the menu's root (the start panel): plays a
/// village set, resumes the saved game, and shows the menu again when a game is left.
///
/// It binds the start panel's Play (a new game of the first village set) and Resume (shown
/// only while a save exists) when it wakes. One instance: a second one destroys its object.
class GameController : public Component {
public:
    ~GameController() override;

    /// The gameplay controller; found in the scene when unset.
    GamePlayController* GamePlay = nullptr;
    /// The village set Play starts.
    std::int32_t FirstVillageSetId = 0;
    /// The popup that tells the player a saved game could not be read; copied once under the
    /// scene's popups layer when first needed.
    const Template* ResumeFailedPopupTemplate = nullptr;
    /// The body texts of that popup: a save that could not be read, one of another version.
    std::string ResumeFailedTerm = "resume_failed_text";
    std::string ResumeOtherVersionTerm = "resume_version_text";

    /// The menu of the engine's game once it has awoken, or nullptr.
    static GameController* Instance(Engine& engine);

    /// Fades the menu out, then starts a new game.
    void PlaySet(std::int32_t villageSetId, MyTweenColor* fadeOutTween = nullptr);
    /// Fades the menu out, then starts a new tutorial game on the tutorial's village set.
    void PlayTutorial(MyTweenColor* fadeOutTween = nullptr);
    /// Fades the menu out, then resumes the saved game. A save that cannot be resumed (it does
    /// not read, its content is out of range, or another version wrote it) is kept beside the
    /// save as "<name>.broken" (or the first free "<name>.broken.N"); the menu shows again with
    /// the popup that says why (ResumeFailedTerm or ResumeOtherVersionTerm as its body), and
    /// OnResumeFailed is raised.
    void GameResume();
    /// Leaves the running game at once and shows the menu.
    void ExitToMenu();
    /// Shows the menu root, refreshes the Resume button and fades the screen in.
    void Activate();
    /// Fades the screen out (the default fade when fadeOutTween is null); when it is opaque,
    /// hides the menu root and runs the callback.
    void Deactivate(std::function<void()> callback, MyTweenColor* fadeOutTween = nullptr);
    void AchievementsUIShow() {}

    /// Raised after a resume failed, the menu is shown again and its popup is open.
    Signal<> OnResumeFailed;
    /// The copy of ResumeFailedPopupTemplate, once made; nullptr before.
    SceneObject* ResumeFailedPopup() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    GamePlayController* Game();
    void GameBegin(std::int32_t villageSetId, bool isTutorial, MyTweenColor* fadeOutTween);
    /// Shows the scene's tutorial prompt, which starts its game through this menu.
    void TutorialPromptShow(MenuTutorialPrompt& prompt, std::int32_t villageSetId);
    void ResumeButtonRefresh();
    void ResumeFailedPopupShow(bool otherVersion);

    ObjectRef resumeFailedPopup_;

};

}  // namespace rh
