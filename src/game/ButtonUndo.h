#pragma once

#include "platform/scene/Component.h"

namespace rh {

class Button;

/// Keeps the undo button interactable exactly while the active empire has a command to undo.
/// Refreshed when enabled and by event bindings (stage changes, commands).
class ButtonUndo : public Component {
public:
    /// The button it governs; the one on the same object when unset.
    rh::Button* Target = nullptr;

    void StatusRefresh();

protected:
    void OnEnable() override { StatusRefresh(); }
};

}  // namespace rh
