#pragma once

#include <cstdint>
#include <functional>

#include "platform/scene/Component.h"

namespace rh {

class MyTweenColor;
class SceneObject;

/// The menu's offer of the tutorial game, shown instead of starting a game when the player
/// first plays the tutorial's village set while the settings' tutorial flag is on. Either
/// answer turns the flag off (saved): the offer is made once. Starting a game is the menu's
/// business: it gives `onPlay` when it wakes.
class MenuTutorialPrompt : public Component {
public:
    SceneObject* TutorialPromptPanel = nullptr;
    /// The menu panel Back returns to.
    SceneObject* BackToMenu = nullptr;
    MyTweenColor* GameStartFadeOutTween = nullptr;

    /// Starts a game: the village set, whether it is the tutorial game, the fade-out.
    std::function<void(std::int32_t, bool, MyTweenColor*)> onPlay;

    /// The menu's prompt, or nullptr when the scene has none.
    static MenuTutorialPrompt* Instance(Engine& engine);

    /// Whether playing that set shows the prompt: the settings' tutorial flag is on and the set
    /// is the tutorial's.
    bool Offers(std::int32_t villageSetId) const;
    void Show(std::int32_t villageSetId);
    bool IsShown() const;
    void StartTutorial();
    void StartNoTutorial();
    void Back();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Answer(bool tutorial);

    std::int32_t villageSetId_ = 0;
};

}  // namespace rh
