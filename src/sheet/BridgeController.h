#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace rh {

class ConstructionBox;
class GameEvent;
class SpriteRenderer;

/// A bridge between the construction sheet and a field: built once every linked construction
/// box is crossed off; a built bridge unlocks the fields that name its BridgeId. Not an
/// element: it is never used itself, only read.
class BridgeController : public Component {
public:
    std::int32_t BridgeId = 0;
    std::vector<ConstructionBox*> LinkedBoxes;
    GameEvent* OnStatusChangeEvent = nullptr;
    SpriteRenderer* BridgeRenderer = nullptr;
    /// Some linked boxes crossed off / none / all.
    std::string UnbuiltSprite1;
    std::string UnbuiltSprite2;
    std::string BuiltSprite;

    bool isBuilt() const { return isBuilt_; }
    /// Crossed-off linked boxes over their count, 0 to 1; 0 for no linked box.
    float CalculateBoxesUsage() const;
    /// Built exactly when every linked box is crossed off; the sprite follows. No event.
    void StatusRefresh();
    /// Bound to construction status changes: refreshes and, when built changed, raises
    /// OnStatusChangeEvent (and the tutorial's bridge steps).
    void OnConstructionsChange();

protected:
    void Start() override;

private:
    bool isBuilt_ = false;
};

}  // namespace rh
