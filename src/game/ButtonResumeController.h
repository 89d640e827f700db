#pragma once

#include "platform/scene/Component.h"

namespace rh {

class SceneObject;

/// Shows the menu's resume button exactly when a game save file exists (any version: an old
/// save is still offered, and the game reports it when it cannot be read).
class ButtonResumeController : public Component {
public:
    /// The object shown or hidden; this component's own object when unset. Refreshed when the
    /// component is enabled; on its own object, only a parent shown again or a bound
    /// `Refresh` can bring a hidden button back.
    SceneObject* ResumeButton = nullptr;

    void Refresh();

protected:
    void OnEnable() override;
};

}  // namespace rh
