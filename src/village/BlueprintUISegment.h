#pragma once

#include "platform/scene/Component.h"

namespace rh {

class Image;

/// One cell of a blueprint's picture: its image shows whether the blueprint holds the cell.
class BlueprintUISegment : public Component {
public:
    /// On a child of the cell, so a hidden image keeps the cell's slot in the layout.
    rh::Image* Image = nullptr;

    void SetVisible(bool isVisible);
};

}  // namespace rh
