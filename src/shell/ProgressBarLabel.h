#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace rh {

/// The percentage beside a progress bar, on a label: "45%".
class ProgressBarLabel : public Component {
public:
    /// Writes valueNormalized × 100, rounded to a whole number, then "%".
    void SetValue(float valueNormalized);
    static std::string Format(float valueNormalized);
};

}  // namespace rh
