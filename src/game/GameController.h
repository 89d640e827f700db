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
class MainMenu;
class Template;

/// The menu-side entry point of the game flow, on the menu's root: plays a village set,
/// resumes the saved game, and shows the menu again when a game is left (the menu music again
/// with it).
///
/// It binds the main menu's Play and Resume (shown only while a save exists) when it wakes.
/// Play starts a new game of the first village set; while a saved game exists it first asks,
/// in a copy of ReplaceSavePopupTemplate, whether to replace it (No keeps it and stays in the
/// menu). One instance: a second one destroys its object.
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
    /// The question asked before Play replaces a saved game (a Yes/No popup).
    const Template* ReplaceSavePopupTemplate = nullptr;
    /// The question asked before the app quits from the menu (a Yes/No popup).
    const Template* QuitPopupTemplate = nullptr;
    /// The menu panel that shows the leaderboard.
    SceneObject* LeaderboardPanel = nullptr;

    /// The menu of the engine's game once it has awoken, or nullptr.
    static GameController* Instance(Engine& engine);

    /// The main menu's Play: asks first while a saved game exists, then PlayOrOfferTutorial().
    void PlayPressed();
    /// Plays the first set, or offers the tutorial game first when its prompt says so.
    void PlayOrOfferTutorial();
    /// Playing that set: offers the tutorial instead when the prompt offers it for the set
    /// (whether it did), else nothing.
    bool OfferTutorial(std::int32_t villageSetId);
    /// The main menu shown with Resume: its menu hint, once.
    void ResumeHint();
    /// The main menu's Quit (and Escape there): asks, and quits the app on Yes. Without the
    /// question's template it quits at once.
    void QuitPressed();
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
    /// The menu's Leaderboard: with the game services initialised, shows LeaderboardPanel (a
    /// menu panel); otherwise starts their initialisation, so that a second press shows it.
    void LadderboardUIShow();

    /// Raised after a resume failed, the menu is shown again and its popup is open.
    Signal<> OnResumeFailed;
    /// The copy of ResumeFailedPopupTemplate, once made; nullptr before.
    SceneObject* ResumeFailedPopup() const;
    /// The copy of ReplaceSavePopupTemplate, once made; nullptr before.
    SceneObject* ReplaceSavePopup() const { return replaceSavePopup_.Get(); }
    SceneObject* QuitPopup() const { return quitPopup_.Get(); }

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

    SceneObject* PopupCopy(ObjectRef& copy, const Template* tmpl);
    MainMenu* Menu() const;

    ObjectRef resumeFailedPopup_;
    ObjectRef replaceSavePopup_;
    ObjectRef quitPopup_;

};

}  // namespace rh
