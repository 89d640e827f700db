#pragma once

#include <cstdint>
#include <vector>

#include "commands/CommandKind.h"

namespace rh {

/// Builds a building shape (elementId) over construction boxes (their ids, in segment order):
/// the boxes take the shape-built look, the shape counts a blueprint used and its building a
/// pending level; a building without building boxes also scores the shape's points. The drop
/// test was made by the shape before giving it. Undo puts the treasury snapshot back (points
/// and the blueprint count included) and takes the rest back.
struct CommandShapeBuild : CommandKind<CommandShapeBuild> {
    static constexpr const char* kTypeName = "CommandShapeBuild";

    std::vector<std::int32_t> constructionBoxIds;

    CommandShapeBuild() = default;
    CommandShapeBuild(std::int32_t shapeElementId, std::vector<std::int32_t> boxIds)
        : CommandKind(shapeElementId), constructionBoxIds(std::move(boxIds)) {}

    bool Validate() const override;
    void Execute() override;
    void Undo() override;
    bool FitsTarget(const RegisteredElement* target) const override;

    template <class V>
    void Fields(V& v) {
        Command::Fields(v);
        v("constructionBoxIds", constructionBoxIds);
    }
};

}  // namespace rh
