/*
 * Shows a token in a selector as one of two faces, picture with name or description, chosen by a
 * single flag. Setup fills both faces at once, so ToggleDescription only flips the flag and lets
 * Refresh switch the objects on and off. Selection drives the picture's blink and twinkle.
 */
#include "tokens/SelectableToken.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "shell/AppText.h"
#include "tokens/Token.h"
#include "tokens/TokenDisplay.h"

namespace rh {

void SelectableToken::Setup(ISelectableContent* value, ToggleGroup* group) {
    isDescriptionVisible = false;
    SelectableItem::Setup(value, group);
    // Content of another type gives null here: the display ignores it and the labels keep their
    // text.
    const auto* token = dynamic_cast<const Token*>(value);
    if (TokenDisplay) TokenDisplay->Setup(token);
    if (token && TokenName) TokenName->SetText(AppText::Parse(GetEngine(), AppText::Translate(GetEngine(), token->TokenName)));
    if (token && TokenDescription) TokenDescription->SetText(AppText::Parse(GetEngine(), AppText::Translate(GetEngine(), token->Description)));
    Refresh();
}

void SelectableToken::Refresh() {
    if (TokenDisplay) TokenDisplay->Object().SetActive(!isDescriptionVisible);
    if (TokenName) TokenName->Object().SetActive(!isDescriptionVisible);
    if (TokenDescription) TokenDescription->Object().SetActive(isDescriptionVisible);
}

void SelectableToken::Blink() {
    // On the description side the picture is inactive, so selecting the entry then gives neither
    // flash nor chime.
    if (TokenDisplay && TokenDisplay->Object().ActiveInHierarchy()) TokenDisplay->Blink();
}

void SelectableToken::ToggleDescription() {
    isDescriptionVisible = !isDescriptionVisible;
    Refresh();
}

void SelectableToken::OnSelect(bool isOn) {
    if (isOn) Blink();
    // Switched even while the picture is hidden, so flipping back shows the twinkle that fits the
    // selection.
    if (TokenDisplay) TokenDisplay->TwinkleToggle(isOn);
}

}  // namespace rh
