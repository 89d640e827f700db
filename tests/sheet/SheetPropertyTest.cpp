#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dice/DiceResource.h"
#include "sheet/SheetFixture.h"
#include "tokens/CommandTokenBoon.h"
#include "tokens/CommandTokenExport.h"
#include "tokens/CommandTokenYield.h"
#include "tokens/TokenController.h"
#include "tokens/TokensManager.h"
#include "treasury/Resource.h"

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

/// Uses one unused waiting token, as its popup would: a boon or yield on a random die, an
/// export of random goods held. False when none waits.
bool UseAToken(Engine& engine, EmpireController& empire) {
    std::vector<TokenController*> waiting;
    for (TokenController* t : empire.TokenControllers())
        if (!t->IsAutoUse() && !t->IsUsed()) waiting.push_back(t);
    if (waiting.empty()) return false;
    TokenController& token = *waiting[static_cast<std::size_t>(engine.Rng().Range(0, static_cast<int>(waiting.size())))];
    const std::string kind = token.Token()->Name();
    const auto& dice = empire.DiceResourceList();
    const ResourceContainer die = dice[static_cast<std::size_t>(engine.Rng().Range(0, static_cast<int>(dice.size())))]->Result();
    const std::string dieResource = die.resource ? die.resource->Name() : "";
    if (kind == "TokenBoon") {
        EmpireController::CommandGive(std::make_unique<CommandTokenBoon>(token.ID(), dieResource));
    } else if (kind == "TokenYield") {
        EmpireController::CommandGive(std::make_unique<CommandTokenYield>(token.ID(), dieResource));
    } else {
        std::vector<std::string> goods;
        for (const ResourceContainer& c : empire.Treasury->Resources)
            if (c.resource && c.resource->IsRealResource && c.Quantity > 0 && engine.Rng().Range(0, 2) == 0)
                goods.push_back(c.resource->Name());
        EmpireController::CommandGive(std::make_unique<CommandTokenExport>(token.ID(), goods));
    }
    return true;
}

// Seeded random games: in every round's empire-expanding stage, random harvests, payments,
// uses of the claimed favor tokens (three waiting ones are claimed each round) and undos; at a random moment every command is undone and the whole game save must be the one of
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
        int undone = 0, acted = 0, tokensUsed = 0;
        for (int round = 0; round < game->RoundsTotal; ++round) {
            ASSERT_EQ(Empire()->Stage(), EmpireStage::EmpireExpanding) << "game " << g << " round " << round;
            Empire()->TokenControllerCreate(TokensManager::TokensFind({"TokenBoon", "TokenYield", "TokenExport"}));
            const std::string start = SaveJson();
            const int steps = engine.Rng().Range(1, 14);
            for (int s = 0; s < steps; ++s) {
                std::vector<HarvestingBox*> harvest;
                std::vector<InnerBox*> inner;
                for (HarvestingBox* h : engine.FindObjectsOfType<HarvestingBox>())
                    if (h->IsEgible()) harvest.push_back(h);
                for (InnerBox* i : engine.FindObjectsOfType<InnerBox>())
                    if (i->IsEgible()) inner.push_back(i);
                const int pick = engine.Rng().Range(0, 6);
                if (pick == 0 && EmpireController::IsUndoPossible()) {
                    EmpireController::CommandUndo();
                } else if (pick == 5 && UseAToken(engine, *Empire())) {
                    ++tokensUsed;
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
        EXPECT_GT(tokensUsed, 0);
    }
}

}  // namespace
}  // namespace rh::testing_sheet
