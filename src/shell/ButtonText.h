#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace rh {

class Label;

/// The caption of a button: the first label among its children (inactive ones included),
/// found when it awakes. Without one, SetText does nothing.
class ButtonText : public Component {
public:
    void SetText(const std::string& txt);
    void SetText(int number);
    Label* Text() const { return label_; }

protected:
    void Awake() override;

private:
    Label* label_ = nullptr;
};

}  // namespace rh
