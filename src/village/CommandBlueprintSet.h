#pragma once

#include <vector>

#include "commands/CommandKind.h"
#include "sheet/ShapeSegments.h"

namespace rh {

/// Gives a building shape (elementId) a drawn blueprint; the drawing building counts as used.
/// Undo puts the treasury snapshot back and the shape's default blueprint.
struct CommandBlueprintSet : CommandKind<CommandBlueprintSet> {
    static constexpr const char* kTypeName = "CommandBlueprintSet";

    /// Five columns of five flags, indexed [x][y] as a scheme's segments.
    std::vector<std::vector<bool>> newBlueprintSegments;

    CommandBlueprintSet() = default;
    CommandBlueprintSet(std::int32_t shapeElementId, const ShapeSegments& blueprintSegments);

    /// The saved flags as a 5 x 5 array; missing ones are false, extra ones ignored.
    ShapeSegments Segments() const;
    /// Item k of a drawing of `width` columns sets segment [k mod width, k div width]: the
    /// drawing content's grid read row by row. Items beyond the 5 x 5 array are ignored.
    static ShapeSegments FromDrawing(const std::vector<bool>& items, int width);

    bool Validate() const override;
    void Execute() override;
    void Undo() override;
    bool FitsTarget(const EmpireElement* target) const override;

    template <class V>
    void Fields(V& v) {
        Command::Fields(v);
        v("newBlueprintSegments", newBlueprintSegments);
    }
};

}  // namespace rh
