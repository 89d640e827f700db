/*
 * Plays seeded random moves on two shape buildings and checks that undo and building saves lose
 * nothing. The fixture class supplies the random choices, the drags and a text snapshot of the
 * game; the test mixes these with commands over five rounds of thirty steps. A snapshot taken at
 * the start of a round is compared with one taken after undoing, so nothing outside the undo
 * history may change state in between.
 */
#include <gtest/gtest.h>

#include "sheet/Grid2d.h"
#include "village/CommandBlueprintSet.h"
#include "village/ShapeFixture.h"

namespace rh::testing_shapes {
namespace {

class ShapePropertyTest : public ShapeFixture {
protected:
    // Results index containers directly, so n must be positive and the range must leave n out.
    int Pick(int n) { return engine.Rng().Range(0, n); }

    /// A drag of the shape's current blueprint to a random offset: one where it fits when
    /// `fitting` and any offset of the sheet's range otherwise.
    void DragSomewhere(BuildingShapeController& shape, bool fitting) {
        const ShapeSegments blueprint = shape.CurrentBlueprint();
        const GridCells cells = Sheet().Grid->Cells();
        std::vector<std::pair<int, int>> offsets;
        // Starting at -4 lets a shape hang over or miss the low edges: cells in columns 0 to 2 at
        // ox = -4 land on columns -4 to -2.
        for (int oy = -4; oy < cells.y; ++oy)
            for (int ox = -4; ox < cells.x; ++ox)
                if (!fitting || Sheet().BlueprintTestFitsAt(blueprint, ox, oy)) offsets.emplace_back(ox, oy);
        // When nothing fits, the step passes without a drag.
        if (offsets.empty()) return;
        const auto [ox, oy] = offsets[static_cast<std::size_t>(Pick(static_cast<int>(offsets.size())))];
        // The first segment is the first set cell, columns outer and rows inner.
        for (int x = 0; x < kShapeSegmentsSize; ++x)
            for (int y = 0; y < kShapeSegmentsSize; ++y)
                if (blueprint[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) {
                    // The offset places the blueprint's corner, not its first cell: offset (2, -1)
                    // with first set cell (0, 1) aims at grid cell (2, 0).
                    const Vec2 p = Sheet().Grid->GetPosition(ox + x, oy + y);
                    Drag(shape, FingerFor(shape, {p.x, p.y, 0.0f}));
                    return;
                }
    }
    ShapeSegments RandomBlueprint() {
        ShapeSegments s{};
        const int n = 1 + Pick(4);
        // Picks may repeat, so there are one to four cells, not necessarily touching, and never an
        // empty blueprint.
        for (int i = 0; i < n; ++i) s[static_cast<std::size_t>(Pick(3))][static_cast<std::size_t>(Pick(3))] = true;
        return s;
    }
    std::string State(const std::vector<BuildingController*>& buildings) { return SaveJson() + BuildingsJson(buildings); }
};

// Seeded rounds of random crossings, shape drags (fitting or not), drawn blueprints and undos:
// undoing everything gives back the stage's start, buildings included, and every building's
// record restores into a fresh building that saves the same record.
TEST_F(ShapePropertyTest, UndoingEverythingRestoresTheStartAndBuildingRecordsRoundTrip) {
    engine.Rng().Seed(4242);
    std::vector<BuildingShapeController*> shapes = {
        &MakeBuilding("BuildingShape_Domino", {-2.6f, -2.2f, 0.0f}, "A"),
        &MakeBuilding("BuildingShape_P", {2.6f, -2.2f, 0.0f}, "B"),
    };
    std::vector<BuildingController*> buildings = {shapes[0]->ParentBuilding, shapes[1]->ParentBuilding};
    int builds = 0, drawn = 0, undone = 0;
    for (int round = 0; round < 5; ++round) {
        Plenty();
        // Taken after Plenty, so undoing is not expected to take the gifts back.
        const std::string start = State(buildings);
        for (int step = 0; step < 30; ++step) {
            std::vector<InnerBox*> inner;
            for (ConstructionBox* box : Sheet().Boxes)
                for (InnerBox* i : box->InnerBoxes())
                    if (i->IsEgible()) inner.push_back(i);
            // Without a possible undo, 0 becomes a crossing; with no eligible box, crossings
            // become drags to any offset, as for 5.
            const int action = Pick(6);
            BuildingShapeController& shape = *shapes[static_cast<std::size_t>(Pick(2))];
            if (action == 0 && EmpireOf(engine).IsUndoPossible()) {
                EmpireOf(engine).CommandUndo();
            } else if (action <= 2 && !inner.empty()) {
                ASSERT_TRUE(inner[static_cast<std::size_t>(Pick(static_cast<int>(inner.size())))]->TapAction());
            } else if (action == 3) {
                EmpireOf(engine).CommandGive(std::make_unique<CommandBlueprintSet>(shape.ID(), RandomBlueprint()));
                ++drawn;
            } else {
                const std::int32_t used = Treasury().BlueprintsUsed();
                DragSomewhere(shape, action == 4);
                // Counts builds as they happen; a later undo does not lower it.
                builds += Treasury().BlueprintsUsed() - used;
            }
            ASSERT_EQ(shape.Mode, PreviewMode::Preview) << "every drag ends at home";
        }
        // Rounds that skip the undo carry their progress into the next one.
        if (Pick(2) == 0) {
            while (EmpireOf(engine).IsUndoPossible()) EmpireOf(engine).CommandUndo();
            ++undone;
            ASSERT_EQ(State(buildings), start) << "round " << round;
        }
        for (BuildingController* b : buildings) {
            const std::string saved = BuildingsJson({b});
            // Always a Domino, even for the P building, so a match must come from the restored
            // record.
            BuildingShapeController& fresh = MakeBuilding("BuildingShape_Domino", {0.0f, -6.0f, 0.0f}, "Fresh");
            BuildingOf(fresh).RestoreBuilding(b->GenerateSaveDataBuilding());
            EXPECT_EQ(BuildingsJson({&BuildingOf(fresh)}), saved) << "round " << round;
            engine.Destroy(BuildingOf(fresh).Object());
        }
        ASSERT_TRUE(NextRound()) << "round " << round;
    }
    // These fail the test if the random moves never reached a build, a drawn blueprint or a full
    // undo.
    EXPECT_GT(builds, 0);
    EXPECT_GT(drawn, 0);
    EXPECT_GT(undone, 0);
}

}  // namespace
}  // namespace rh::testing_shapes
