#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace rh {

class Label;

/// Puts the parsed translation of Term on the label of its object each time it is enabled
/// (and when its button action runs). It does not follow later language changes until it is
/// enabled again. Without a label it does nothing.
class TextSetter : public Component {
public:
    std::string Term;

    void SetText();
    void ButtonSetText() { SetText(); }
    void ButtonResetText();

protected:
    void OnEnable() override { SetText(); }
};

}  // namespace rh
