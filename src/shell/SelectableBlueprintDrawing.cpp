/*
 * Passes on the group but replaces the given content with null.
 */
#include "shell/SelectableBlueprintDrawing.h"

namespace rh {

void SelectableBlueprintDrawing::Setup(ISelectableContent*, ToggleGroup* group) { SelectableItem::Setup(nullptr, group); }

}  // namespace rh
