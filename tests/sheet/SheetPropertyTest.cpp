#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "sheet/SheetFixture.h"

namespace rh::testing_sheet {
namespace {

using SheetPropertyTest = SheetFixture;

/// The element's place in the empire's tree, by names.
std::string PathOf(const SceneObject& o, const SceneObject& root) { return o.RelativePathFrom(root); }

std::map<std::int32_t, std::string> RegistryPaths(EmpireController& empire) {
    std::map<std::int32_t, std::string> out;
    for (const auto& [id, element] : empire.Commands().Elements()) out[id] = PathOf(element->Object(), empire.Object());
    return out;
}

// Seeded random games: in every round's empire-expanding stage, random harvests, payments and
// undos; at a random moment every command is undone and the whole game save must be the one of
// the stage's start; then the game is saved, left and resumed, and the record must come back
// the same with every element under its old id.
TEST_F(SheetPropertyTest, UndoingEveryCommandRestoresTheStageStartAndSavesRoundTrip) {
    constexpr int kGames = 6;
    for (int g = 0; g < kGames; ++g) {
        if (g > 0) {
            game->GameExit(false);
            game->GameStart(0, 0, false);
            ASSERT_TRUE(ReachExpanding());
        }
        engine.Rng().Seed(static_cast<std::uint64_t>(1000 + g));
        int undone = 0, acted = 0;
        for (int round = 0; round < game->RoundsTotal; ++round) {
            ASSERT_EQ(Empire()->Stage(), EmpireStage::EmpireExpanding) << "game " << g << " round " << round;
            const std::string start = SaveJson();
            const int steps = engine.Rng().Range(1, 14);
            for (int s = 0; s < steps; ++s) {
                std::vector<HarvestingBox*> harvest;
                std::vector<InnerBox*> inner;
                for (HarvestingBox* h : engine.FindObjectsOfType<HarvestingBox>())
                    if (h->IsEgible()) harvest.push_back(h);
                for (InnerBox* i : engine.FindObjectsOfType<InnerBox>())
                    if (i->IsEgible()) inner.push_back(i);
                const int pick = engine.Rng().Range(0, 5);
                if (pick == 0 && EmpireController::IsUndoPossible()) {
                    EmpireController::CommandUndo();
                } else if (pick <= 2 && !harvest.empty()) {
                    ASSERT_TRUE(harvest[static_cast<std::size_t>(engine.Rng().Range(0, static_cast<int>(harvest.size())))]
                                    ->TapAction());
                    ++acted;
                } else if (!inner.empty()) {
                    ASSERT_TRUE(
                        inner[static_cast<std::size_t>(engine.Rng().Range(0, static_cast<int>(inner.size())))]->TapAction());
                    ++acted;
                }
            }
            if (engine.Rng().Range(0, 2) == 0) {
                while (EmpireController::IsUndoPossible()) EmpireController::CommandUndo();
                ++undone;
                ASSERT_EQ(SaveJson(), start) << "game " << g << " round " << round;
            }

            // Save, leave, resume: the same record, every id on the same element.
            const std::string before = SaveJson();
            const auto ids = RegistryPaths(*Empire());
            game->GameSave();
            game->GameExit(false);
            ASSERT_TRUE(game->GameResume());
            ASSERT_EQ(Empire()->Stage(), EmpireStage::EmpireExpanding);
            EXPECT_EQ(SaveJson(), before) << "game " << g << " round " << round;
            EXPECT_EQ(RegistryPaths(*Empire()), ids);
            Tick();
            EXPECT_EQ(SaveJson(), before) << "a resumed sheet's first refresh changes nothing";

            if (round + 1 == game->RoundsTotal) break;
            ASSERT_TRUE(NextRound()) << "game " << g << " round " << round;
        }
        EXPECT_GT(acted, 0);
        EXPECT_GT(undone, 0);
    }
}

}  // namespace
}  // namespace rh::testing_sheet
