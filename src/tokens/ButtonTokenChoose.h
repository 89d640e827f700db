#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace rh {

class Label;
class Token;
class TokenDisplay;

/// One choice of the token chooser: the token's picture and name; a press runs the action
/// given at set-up. Follows the Button on its object.
class ButtonTokenChoose : public Component {
public:
    Label* TokenName = nullptr;
    rh::TokenDisplay* TokenDisplay = nullptr;

    void Setup(const Token* token, std::function<void()> clickCallback);
    void OnClick();

protected:
    void Awake() override;

private:
    std::function<void()> ClickCallback;
};

}  // namespace rh
