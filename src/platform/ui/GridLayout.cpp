#include "platform/ui/GridLayout.h"

#include <algorithm>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace rh {

void GridLayout::Arrange() {
    // Runs every frame: the list keeps its capacity from one frame to the next.
    std::vector<RectTransform*>& cells = cells_;
    cells.clear();
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        SceneObject* child = Object().Child(i);
        if (child->IsDestroyed()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) cells.push_back(rt);
    }
    if (cells.empty()) return;
    const std::size_t perRow = static_cast<std::size_t>(std::max<std::int32_t>(1, columns));
    const std::size_t usedColumns = std::min(perRow, cells.size());
    const std::size_t rows = (cells.size() + perRow - 1) / perRow;
    const Vec2 pitch = cellSize + spacing;
    const Vec2 block{pitch.x * static_cast<float>(usedColumns) - spacing.x,
                     pitch.y * static_cast<float>(rows) - spacing.y};
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const float column = static_cast<float>(k % perRow);
        const float row = static_cast<float>(k / perRow);
        // Anchored at the parent's centre, y down: the block's top-left corner is -block/2.
        cells[k]->Place({0.5f, 0.5f}, cellSize,
                        {-block.x * 0.5f + column * pitch.x + cellSize.x * 0.5f,
                         -block.y * 0.5f + row * pitch.y + cellSize.y * 0.5f});
    }
}

}  // namespace rh
