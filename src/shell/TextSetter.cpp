/*
 * Fills or empties the label on its own object.
 */
#include "shell/TextSetter.h"

#include "platform/ui/Label.h"
#include "shell/AppText.h"

namespace rh {

void TextSetter::SetText() {
    // Translation comes first, so Parse works on the text of the current language and not on the
    // term.
    if (auto* label = GetComponent<Label>()) label->SetText(AppText::Parse(GetEngine(), AppText::Translate(GetEngine(), Term)));
}

void TextSetter::ButtonResetText() {
    if (auto* label = GetComponent<Label>()) label->SetText("");
}

}  // namespace rh
