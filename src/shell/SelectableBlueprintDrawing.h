#pragma once

#include "shell/SelectableItem.h"

namespace rh {

/// A cell of a drawing grid placed in a content's template: a toggle that is on or off and
/// stands for its place in the grid, never for a content (whatever Setup is given, the content
/// stays empty).
class SelectableBlueprintDrawing : public SelectableItem {
public:
    void Setup(ISelectableContent* content, ToggleGroup* group) override;
};

}  // namespace rh
