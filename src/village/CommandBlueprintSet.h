#pragma once

#include <optional>
#include <vector>

#include "commands/CommandKind.h"
#include "sheet/ShapeSegments.h"

namespace rh {

/// Gives a building shape (elementId) a drawn blueprint; the drawing building counts as used.
/// Undo puts the treasury snapshot back and the blueprint the shape showed before: its
/// default one, or the one drawn in an earlier round (kept in previousBlueprintSegments, so
/// undoing a second drawing does not lose the first).
struct CommandBlueprintSet : CommandKind<CommandBlueprintSet> {
    static constexpr const char* kTypeName = "CommandBlueprintSet";

    /// Five columns of five flags, indexed [x][y] as a scheme's segments.
    std::vector<std::vector<bool>> newBlueprintSegments;
    /// The drawn blueprint the shape showed before Execute, in the same form; left out when it
    /// showed its default one.
    std::optional<std::vector<std::vector<bool>>> previousBlueprintSegments;

    CommandBlueprintSet() = default;
    CommandBlueprintSet(std::int32_t shapeElementId, const ShapeSegments& blueprintSegments);

    /// The saved flags as a 5 x 5 array; missing ones are false, extra ones ignored.
    ShapeSegments Segments() const { return ToSegments(newBlueprintSegments); }
    static ShapeSegments ToSegments(const std::vector<std::vector<bool>>& columns);
    static std::vector<std::vector<bool>> ToColumns(const ShapeSegments& segments);
    /// Item k of a drawing of `width` columns sets segment [k mod width, k div width]: the
    /// drawing content's grid read row by row. Items beyond the 5 x 5 array are ignored.
    static ShapeSegments FromDrawing(const std::vector<bool>& items, int width);

    bool Validate() const override;
    void Execute() override;
    void Undo() override;
    bool FitsTarget(const RegisteredElement* target) const override;

    template <class V>
    void Fields(V& v) {
        Command::Fields(v);
        v("newBlueprintSegments", newBlueprintSegments);
        v("previousBlueprintSegments", previousBlueprintSegments);
    }
};

}  // namespace rh
