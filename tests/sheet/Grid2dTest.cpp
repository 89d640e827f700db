/*
 * Checks the grid's geometry: where it starts, where cell centres lie, how sizes follow the
 * object's scale, and how children are laid out. The tests create their own engine and share no
 * state. Expected numbers are worked out by hand, except where two of the grid's own methods must
 * agree.
 */
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "sheet/Grid2d.h"

namespace rh {
namespace {

TEST(Grid2d, StartAndCellCentresFollowTheAlignmentSide) {
    struct Case {
        AlignmentH h;
        AlignmentV v;
        float startX, startY;
        Vec2 cell0, cell1;  // cells (0, 0) and (1, 1)
    };
    // 2 x 2 cells of size 1, no gap, at the origin.
    for (const Case& c : {Case{AlignmentH::Left, AlignmentV::Bottom, -1, -1, {-0.5f, -0.5f}, {0.5f, 0.5f}},
                          Case{AlignmentH::Right, AlignmentV::Top, 1, 1, {0.5f, 0.5f}, {-0.5f, -0.5f}}}) {
        Engine engine;
        Grid2d& g = engine.CreateObject("Grid").AddComponent<Grid2d>();
        g.SetCells({2, 2});
        g.AlignH = c.h;
        g.AlignV = c.v;
        // The grid is 2 wide and centred on the origin. From the left it starts at -1, so the
        // centres are -1 + 0.5 and -1 + 1.5; from the right it starts at 1 and counts backwards.
        EXPECT_FLOAT_EQ(g.StartX(), c.startX);
        EXPECT_FLOAT_EQ(g.StartY(), c.startY);
        EXPECT_FLOAT_EQ(g.GetPosition(0, 0).x, c.cell0.x);
        EXPECT_FLOAT_EQ(g.GetPosition(0, 0).y, c.cell0.y);
        EXPECT_FLOAT_EQ(g.GetPosition(1, 1).x, c.cell1.x);
        EXPECT_FLOAT_EQ(g.GetPosition(1, 1).y, c.cell1.y);
    }
}

TEST(Grid2d, SizesScaleWithTheObjectAndPositionFollowsIt) {
    Engine engine;
    SceneObject& o = engine.CreateObject("Grid");
    o.localPosition = {10, 0, 0};
    o.localScale = {2, 3, 1};
    Grid2d& g = o.AddComponent<Grid2d>();
    g.SetCells({3, 1});
    g.SetCellSize({1, 1});
    g.SetCellGap({0.5f, 0});
    EXPECT_FLOAT_EQ(g.CellSize().x, 2);
    EXPECT_FLOAT_EQ(g.CellSize().y, 3);
    EXPECT_FLOAT_EQ(g.SizeX(), 9);  // (2 + 1) x 3 columns
    // Half of the width 9 to the left of the object's x: 10 - 4.5.
    EXPECT_FLOAT_EQ(g.StartX(), 5.5f);
    EXPECT_FLOAT_EQ(g.GetPosition(2, 0).x, 5.5f + 2.5f * 3);
    // The pitch from a world scale the caller holds is CellSize() + CellGap(), bit for bit.
    SceneObject& parent = engine.CreateObject("Parent");
    parent.localScale = {0.4375f, 0.3f, 1};
    o.SetParent(&parent);
    g.SetCellSize({1.44f, 1.44f});
    g.SetCellGap({0.128f, 0.128f});
    // Compared exactly, not within a tolerance: these decimal sizes have no exact float form, so a
    // different order of multiplying and adding could round differently.
    EXPECT_EQ(g.PitchAt(o.WorldScale()), g.CellSize() + g.CellGap());
}

TEST(Grid2d, ArrangeLaysChildrenOutColumnByColumn) {
    Engine engine;
    SceneObject& o = engine.CreateObject("Grid");
    Grid2d& g = o.AddComponent<Grid2d>();
    g.SetCells({2, 3});
    for (int i = 0; i < 6; ++i) engine.CreateObject("C" + std::to_string(i), &o);
    g.Arrange();
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 3; ++y) {
            // Children count down a column before moving to the next: with 3 rows, cell (0, 2) is
            // child 2 and cell (1, 0) is child 3.
            const auto index = static_cast<std::size_t>(g.GetArrangedElementIndex(x, y));
            EXPECT_EQ(index, static_cast<std::size_t>(y + x * 3));
            EXPECT_FLOAT_EQ(o.Child(index)->WorldPosition().x, g.GetPosition(x, y).x);
            EXPECT_FLOAT_EQ(o.Child(index)->WorldPosition().y, g.GetPosition(x, y).y);
        }
}

}  // namespace
}  // namespace rh
