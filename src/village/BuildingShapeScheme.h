#pragma once

#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "sheet/ShapeSegments.h"

namespace rh {

/// A building's default blueprint (configuration asset): which of the 5 x 5 segments a shape
/// holds, indexed [x][y], x growing to the right and y downwards (the shape's grid is aligned
/// left and top, as the construction sheet's).
///
/// Content writes it as rows, top row first, one character per column: 'X' a segment, '.'
/// none. Up to five rows of up to five characters; shorter rows and missing rows are empty:
///   {"type": "BuildingShapeScheme", "name": "Scheme_L", "Rows": ["X.", "X.", "XX"]}
class BuildingShapeScheme : public Asset {
public:
    static constexpr int SizeX = kShapeSegmentsSize;
    static constexpr int SizeY = kShapeSegmentsSize;

    ShapeSegments Segments = CreateSegments();

    /// A new all-false 5 x 5 array.
    static ShapeSegments CreateSegments() { return ShapeSegments{}; }
    bool IsEmpty() const;
    /// The bounds of the set segments; an empty scheme leaves 5, 5, 0, 0.
    void CalculateMinMax(int& minX, int& minY, int& maxX, int& maxY) const;

    /// Reads content rows into Segments; on a fault returns its reason (Segments unchanged).
    std::string SetRows(const std::vector<std::string>& rows);
    /// The rows of the current segments, five of five characters.
    std::vector<std::string> Rows() const;
};

/// The bounds of the set segments of any array (both Scheme and BuildingShape use it).
void ShapeSegmentsMinMax(const ShapeSegments& segments, int& minX, int& minY, int& maxX, int& maxY);
bool ShapeSegmentsEmpty(const ShapeSegments& segments);

}  // namespace rh
