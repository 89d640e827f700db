/*
 * Writes button captions to a child label that is cached after the first successful lookup.
 */
#include "shell/ButtonText.h"

#include "platform/ui/Label.h"

namespace rh {

void ButtonText::Awake() { label_ = GetComponentInChildren<Label>(true); }

void ButtonText::SetText(const std::string& txt) {
    // Covers a call made before Awake, or a label added since.
    if (!label_) label_ = GetComponentInChildren<Label>(true);
    if (label_) label_->SetText(txt);
}

void ButtonText::SetText(int number) { SetText(std::to_string(number)); }

}  // namespace rh
