#pragma once

#include <vector>

#include "platform/scene/ObjectRef.h"
#include "shell/Popup.h"

namespace rh {

class Template;
class TokenController;

/// The chooser shown by the HUD's token button when several claimed tokens wait: one button
/// per token; a press hides the chooser and, once it is hidden, shows that token's popup.
class TokensSelectingTooltip : public Popup {
public:
    const Template* tokenButtonTemplate = nullptr;
    SceneObject* buttonsParent = nullptr;

    /// Setup, then shows itself through the popups manager.
    void Activate(const std::vector<TokenController*>& tokenControllers);
    /// One button per controller under buttonsParent (the old ones removed).
    void Setup(const std::vector<TokenController*>& tokenControllers);
    /// Removes every button.
    void Flush();

    /// Vertical distance between two buttons, in canvas units.
    float ButtonSpacing = 200.0f;

private:
    TokenController* chosen_ = nullptr;
    ObjectRef chosenRef_;
};

}  // namespace rh
