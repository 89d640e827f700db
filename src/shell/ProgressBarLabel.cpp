/*
 * Turns a fraction into percent text for the Label on the same object.
 */
#include "shell/ProgressBarLabel.h"

#include <cmath>

#include "platform/ui/Label.h"

namespace rh {

std::string ProgressBarLabel::Format(float valueNormalized) {
    // 0.456 gives "46%"; nothing is clamped, so 1.2 gives "120%".
    return std::to_string(std::lround(static_cast<double>(valueNormalized) * 100.0)) + "%";
}

void ProgressBarLabel::SetValue(float valueNormalized) {
    if (auto* label = GetComponent<Label>()) label->SetText(Format(valueNormalized));
}

}  // namespace rh
