/*
 * Awake ties the Button's click to OnClick, and Setup fills in the picture and name and stores the
 * action that OnClick runs. A press before Setup does nothing.
 */
#include "tokens/ButtonTokenChoose.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/AppText.h"
#include "tokens/Token.h"
#include "tokens/TokenDisplay.h"

namespace rh {

void ButtonTokenChoose::Awake() {
    if (auto* button = GetComponent<Button>()) {
        const ObjectRef self = Object().Ref();
        // The button holds this listener, which may outlive the component, so the object reference
        // is tested before any member is touched.
        button->OnClick.AddListener([this, self](const ActionArgs&) {
            if (self.Get() && !IsDestroyed()) OnClick();
        });
    }
}

void ButtonTokenChoose::Setup(const Token* token, std::function<void()> clickCallback) {
    if (TokenDisplay) TokenDisplay->Setup(token);
    if (TokenName && token) TokenName->SetText(AppText::Parse(GetEngine(), AppText::Translate(GetEngine(), token->TokenName)));
    ClickCallback = std::move(clickCallback);
}

void ButtonTokenChoose::OnClick() {
    if (ClickCallback) ClickCallback();
}

}  // namespace rh
