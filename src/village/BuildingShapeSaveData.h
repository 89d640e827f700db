#pragma once

#include <vector>

#include "sheet/EmpireElementSaveData.h"

namespace rh {

/// One segment of a building shape: its local position inside the shape.
struct BuildingShapeSegmentSaveData {
    static constexpr const char* kTypeName = "BuildingShapeSegmentSaveData";

    std::vector<float> Position{0.0f, 0.0f, 0.0f};

    template <class V>
    void Fields(V& v) {
        v("Position", Position);
    }
    bool operator==(const BuildingShapeSegmentSaveData&) const = default;
};

/// A building shape controller in the game save: its base part, the pick-up collider's size
/// and offset, and its segments in the shape's order (a drawn blueprint differs from the
/// scheme asset, so the segments are saved, not the scheme).
struct BuildingShapeSaveData : EmpireElementSaveData {
    static constexpr const char* kTypeName = "BuildingShapeSaveData";

    std::vector<float> collisionSize{0.0f, 0.0f};
    std::vector<float> collisionOffset{0.0f, 0.0f};
    std::vector<BuildingShapeSegmentSaveData> Segments;

    template <class V>
    void Fields(V& v) {
        EmpireElementSaveData::Fields(v);
        v("collisionSize", collisionSize);
        v("collisionOffset", collisionOffset);
        v("Segments", Segments);
    }
};

}  // namespace rh
