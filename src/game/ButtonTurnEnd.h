#pragma once

#include "platform/scene/Component.h"

namespace rh {

class Button;

/// Keeps the turn-end button interactable exactly while the turn end may be confirmed.
/// Refreshed when enabled and by event bindings (stage changes, commands).
class ButtonTurnEnd : public Component {
public:
    /// The button it governs; the one on the same object when unset.
    rh::Button* Target = nullptr;

    void StatusRefresh();

protected:
    void OnEnable() override { StatusRefresh(); }
};

}  // namespace rh
