#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace rh {

class Label;
class Toggle;

/// Colours `coloredTexts` with `on` or `off` as the toggle on its object is, from its start and
/// on every change.
class ToggleTextColor : public Component {
public:
    Color on = Color::White();
    Color off{0.6f, 0.6f, 0.6f, 1.0f};
    std::vector<Label*> coloredTexts;

    void Apply(bool isOn);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Toggle* toggle_ = nullptr;
    int listener_ = -1;
};

}  // namespace rh
