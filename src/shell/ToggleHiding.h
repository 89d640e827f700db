#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace rh {

class SceneObject;
class Toggle;

/// Shows `visibleIfOn` while the toggle on its object is on and `visibleIfOff` while it is off,
/// from its start and on every change.
class ToggleHiding : public Component {
public:
    std::vector<SceneObject*> visibleIfOn;
    std::vector<SceneObject*> visibleIfOff;

    void Apply(bool isOn);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Toggle* toggle_ = nullptr;
    int listener_ = -1;
};

}  // namespace rh
