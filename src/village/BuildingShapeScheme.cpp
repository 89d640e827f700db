/*
 * Holds the operations on 5 x 5 segment arrays and converts a scheme between that array and its
 * text rows. Rows run from top to bottom while the array is indexed column first, so SetRows and
 * Rows both swap the indices: character x of row y is cell [x][y].
 */
#include "village/BuildingShapeScheme.h"

#include <algorithm>

namespace rh {

// The bounds are inclusive: the rows "X.", "X.", "XX" give 0, 0, 1, 2, so the width is 1 - 0 + 1 =
// 2. An empty array keeps the starting values, where a minimum exceeds its maximum, so test for
// emptiness before computing a size.
void ShapeSegmentsMinMax(const ShapeSegments& segments, int& minX, int& minY, int& maxX, int& maxY) {
    minX = minY = kShapeSegmentsSize;
    maxX = maxY = 0;
    for (int x = 0; x < kShapeSegmentsSize; ++x) {
        for (int y = 0; y < kShapeSegmentsSize; ++y) {
            if (!segments[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) continue;
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
        }
    }
}

bool ShapeSegmentsEmpty(const ShapeSegments& segments) {
    for (const auto& column : segments)
        for (bool s : column)
            if (s) return false;
    return true;
}

bool BuildingShapeScheme::IsEmpty() const { return ShapeSegmentsEmpty(Segments); }

void BuildingShapeScheme::CalculateMinMax(int& minX, int& minY, int& maxX, int& maxY) const {
    ShapeSegmentsMinMax(Segments, minX, minY, maxX, maxY);
}

std::string BuildingShapeScheme::SetRows(const std::vector<std::string>& rows) {
    if (rows.size() > static_cast<std::size_t>(SizeY))
        return "a scheme has at most " + std::to_string(SizeY) + " rows, found " + std::to_string(rows.size());
    // Reading into a local array that starts all false leaves short or missing rows empty, and a
    // fault in a later row cannot leave Segments half changed.
    ShapeSegments read = CreateSegments();
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const std::string& row = rows[y];
        if (row.size() > static_cast<std::size_t>(SizeX))
            return "row " + std::to_string(y) + " \"" + row + "\" is longer than " + std::to_string(SizeX) +
                   " columns";
        for (std::size_t x = 0; x < row.size(); ++x) {
            if (row[x] == 'X')
                read[x][y] = true;
            else if (row[x] != '.')
                return "row " + std::to_string(y) + " \"" + row + "\": '" + std::string(1, row[x]) +
                       "' is neither 'X' (a segment) nor '.' (none)";
        }
    }
    Segments = read;
    return {};
}

std::vector<std::string> BuildingShapeScheme::Rows() const {
    std::vector<std::string> rows;
    for (int y = 0; y < SizeY; ++y) {
        std::string row;
        for (int x = 0; x < SizeX; ++x) row += Segments[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] ? 'X' : '.';
        rows.push_back(row);
    }
    return rows;
}

}  // namespace rh
