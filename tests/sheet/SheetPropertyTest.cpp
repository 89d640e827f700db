#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "abilities/AbilityActLog.h"
#include "abilities/BuildingInGamePopup.h"
#include "abilities/ChooseResourceToGainContent.h"
#include "dice/DiceResource.h"
#include "sheet/BuildingStorage.h"
#include "sheet/ConstructionsController.h"
#include "sheet/Grid2d.h"
#include "sheet/SheetFixture.h"
#include "sheet/StorageBoxUI.h"
#include "tokens/CommandTokenBoon.h"
#include "tokens/CommandTokenExport.h"
#include "tokens/CommandTokenYield.h"
#include "tokens/TokenController.h"
#include "tokens/TokensManager.h"
#include "treasury/Resource.h"
#include "village/BuildingBox.h"
#include "village/BuildingController.h"
#include "village/BuildingShapeController.h"
#include "village/CommandBlueprintSet.h"
#include "village/CommandShapeBuild.h"
#include "village/VillageController.h"

namespace rh::testing_sheet {
namespace {

using SheetPropertyTest = SheetFixture;

/// The element's place in the empire's tree, by names.
std::string PathOf(const SceneObject& o, const SceneObject& root) { return o.RelativePathFrom(root); }

std::map<std::int32_t, std::string> RegistryPaths(EmpireController& empire) {
    std::map<std::int32_t, std::string> out;
    for (const auto& [id, element] : empire.Commands().Elements()) out[id] = PathOf(static_cast<const EmpireElement*>(element)->Object(), empire.Object());
    return out;
}

/// Uses one unused waiting token, as its popup would: a boon or yield on a random die, an
/// export of random goods held. False when none waits.
// A building built in the game asks for the resource it will give each round. The choice is
// kept outside the command stack (undoing the building keeps it), so these games leave it
// unmade: its own tests and the bot's resumed games cover a chosen resource.
bool SkipAResourceChoice(Engine& engine) {
    auto* popup = dynamic_cast<BuildingInGamePopup*>(PopupsManager::ActivePopupIn(engine));
    auto* choice = popup ? dynamic_cast<ChooseResourceToGainContent*>(popup->Content()) : nullptr;
    if (!choice || !choice->IsSelectorVisible()) return false;
    choice->Skip();
    for (int i = 0; i < 60; ++i) engine.Tick(1.0f / 60.0f);
    return true;
}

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
        EmpireOf(engine).CommandGive(std::make_unique<CommandTokenBoon>(token.ID(), dieResource));
    } else if (kind == "TokenYield") {
        EmpireOf(engine).CommandGive(std::make_unique<CommandTokenYield>(token.ID(), dieResource));
    } else {
        std::vector<std::string> goods;
        for (const ResourceContainer& c : empire.Treasury->Resources)
            if (c.resource && c.resource->IsRealResource && c.Quantity > 0 && engine.Rng().Range(0, 2) == 0)
                goods.push_back(c.resource->Name());
        EmpireOf(engine).CommandGive(std::make_unique<CommandTokenExport>(token.ID(), goods));
    }
    return true;
}

/// Places one eligible building shape where its blueprint fits, as its drop would: the
/// command with the boxes under its segments. False when no shape fits anywhere.
bool PlaceAShape(Engine& engine, EmpireController& empire) {
    ConstructionsController& sheet = *empire.Constructions();
    const GridCells cells = sheet.Grid->Cells();
    struct Place {
        BuildingShapeController* shape;
        std::vector<std::int32_t> boxes;
    };
    std::vector<Place> places;
    for (std::int32_t b = 0; b < empire.GetBuildingsNumber(); ++b) {
        BuildingShapeController* shape = empire.GetBuilding(b)->RetrieveBuildingShapeController();
        if (!shape || !shape->IsEgible()) continue;
        const ShapeSegments blueprint = shape->CurrentBlueprint();
        for (int oy = -(kShapeSegmentsSize - 1); oy < cells.y; ++oy)
            for (int ox = -(kShapeSegmentsSize - 1); ox < cells.x; ++ox) {
                if (!sheet.BlueprintTestFitsAt(blueprint, ox, oy)) continue;
                Place place{shape, {}};
                for (int x = 0; x < kShapeSegmentsSize; ++x)
                    for (int y = 0; y < kShapeSegmentsSize; ++y)
                        if (blueprint[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)])
                            place.boxes.push_back(sheet.BoxAt(ox + x, oy + y)->ID());
                places.push_back(std::move(place));
            }
    }
    if (places.empty()) return false;
    Place& place = places[static_cast<std::size_t>(engine.Rng().Range(0, static_cast<int>(places.size())))];
    EmpireOf(engine).CommandGive(std::make_unique<CommandShapeBuild>(place.shape->ID(), std::move(place.boxes)));
    return true;
}

/// Draws a random blueprint (one to four cells in a 3 x 3 corner) for the shape of a random
/// working building that has none yet: the only buildings whose drawing content offers one. A
/// drawing on an unbuilt building would count as a use that a later undo of its last building
/// box wipes (the building's usage resets when it falls back to unbuilt), which play never does.
bool DrawABlueprint(Engine& engine, EmpireController& empire) {
    std::vector<BuildingShapeController*> shapes;
    for (std::int32_t i = 0; i < empire.GetBuildingsNumber(); ++i)
        if (BuildingController* building = empire.GetBuilding(i); building && building->IsWorking())
            if (BuildingShapeController* shape = building->RetrieveBuildingShapeController();
                shape && !shape->IsBlueprintDrawn())
                shapes.push_back(shape);
    if (shapes.empty()) return false;
    BuildingShapeController* shape = shapes[static_cast<std::size_t>(engine.Rng().Range(0, static_cast<int>(shapes.size())))];
    ShapeSegments drawing{};
    for (int n = 1 + engine.Rng().Range(0, 4); n > 0; --n)
        drawing[static_cast<std::size_t>(engine.Rng().Range(0, 3))][static_cast<std::size_t>(engine.Rng().Range(0, 3))] = true;
    EmpireOf(engine).CommandGive(std::make_unique<CommandBlueprintSet>(shape->ID(), drawing));
    return true;
}

/// Ends the turn and plays on to the next round's empire-expanding stage as NextRound does,
/// also declining the post-roll questions of the village sets whose buildings ask one (their
/// popups have no Yes button of their own). False when that takes more than 30 s of game time.
bool NextRoundDecliningAbilities(Engine& engine, GamePlayController& game) {
    constexpr float kStep = 1.0f / 60.0f;
    const std::int32_t round = game.Round();
    while (SkipAResourceChoice(engine)) {}
    GamePlayController::Empire(engine)->RoundNext();
    for (int i = 0; i < 1800; ++i) {
        EmpireController* empire = GamePlayController::Empire(engine);
        const bool fading = FadeImage::Instance(engine)->IsFading();
        if (game.Round() == round + 1 && empire && empire->Stage() == EmpireStage::EmpireExpanding &&
            !empire->StageIsDone() && !fading)
            return true;
        RollerController* roller = game.RollerController;
        if (roller && roller->ButtonClose && roller->ButtonClose->Object().ActiveInHierarchy() && !fading)
            roller->ButtonClose->Click();
        Popup* popup = PopupsManager::ActivePopupIn(engine);
        if (!test::TakeFirstTokens(popup) && !test::ClaimShownToken(popup) && popup && popup->IsVisible()) {
            // A plain question is accepted; an ability's choice that needs a pick first (a
            // resource named before the roll, dice to select) is declined.
            if (popup->ButtonYes && popup->ButtonYes->Object().ActiveInHierarchy() &&
                popup->ButtonYes->IsInteractable())
                popup->ButtonYes->Click();
            else if (empire && (empire->Stage() == EmpireStage::PostRoll || empire->Stage() == EmpireStage::PreRoll))
                popup->No();
        }
        engine.Tick(kStep);
    }
    return false;
}

// Seeded random games: in every round's empire-expanding stage, random harvests, payments (of
// construction boxes, building boxes and the storages' inner boxes, some with the building's
// popup open), uses of the claimed favor tokens (three waiting ones are claimed each round),
// building shapes placed where they fit, drawn blueprints and undos; at a random moment every command is undone and the whole game save must be the one of
// the stage's start; then the game is saved, left and resumed, and the record must come back
// the same with every element under its old id. ROLLHAVEN_PROPERTY_GAMES plays more games
// than the two per village set of ctest (`make soak` does).
TEST_F(SheetPropertyTest, UndoingEveryCommandRestoresTheStageStartAndSavesRoundTrip) {
    const char* more = std::getenv("ROLLHAVEN_PROPERTY_GAMES");
    int stored = 0, built = 0;  // storage and building box payments over all the games
    int shaped = 0, drawn = 0;  // shapes placed and blueprints drawn over all the games
    // The games go round every village set, so the buildings' counting abilities (harvests,
    // boxes, spendings, with their snapshots) are undone and saved with the rest.
    const std::vector<std::int32_t> sets = game->VillageSetIds();
    ASSERT_FALSE(sets.empty());
    const int kGames = std::max({6, 2 * static_cast<int>(sets.size()), more ? std::atoi(more) : 0});
    for (int g = 0; g < kGames; ++g) {
        const std::int32_t set = sets[static_cast<std::size_t>(g) % sets.size()];
        if (g > 0 || set != 0) {
            game->GameExit(false);
            game->GameStart(0, set, false);
            ASSERT_TRUE(ReachExpanding());
        }
        engine.Rng().Seed(static_cast<std::uint64_t>(1000 + g));
        // The first game on each set builds its whole village in the first round (the stock
        // topped up to pay it), so that the buildings' abilities work, and count, from the
        // second round on; the next one builds as it goes.
        if ((static_cast<std::size_t>(g) / sets.size()) % 2 == 0) {
            for (const char* r : {"Apple", "Stone", "Wood", "Gold"}) Treasury().Gain({R(r), 12}, false);
            PeonsSet(24);
            for (BuildingController* b : Empire()->Village()->Buildings())
                for (BuildingBox* box : b->Boxes())
                    if (box->IsEgible()) {
                        ASSERT_TRUE(box->TapAction());
                    }
            ASSERT_TRUE(NextRoundDecliningAbilities(engine, *game)) << "game " << g << " set " << set;
        }
        int undone = 0, acted = 0, tokensUsed = 0;
        for (int round = game->Round(); round < game->RoundsTotal; ++round) {
            ASSERT_EQ(Empire()->Stage(), EmpireStage::EmpireExpanding) << "game " << g << " round " << round;
            Empire()->TokenControllerCreate(TokensManager::TokensFind(engine, {"TokenBoon", "TokenYield", "TokenExport"}));
            // A little more stock and workers each round, so that harvests, payments and the
            // spendings the counters watch happen often.
            for (const char* r : {"Apple", "Stone", "Wood", "Gold"}) Treasury().Gain({R(r), 2}, false);
            Treasury().PeonGain(3, false, PeonAction::Unspecified);
            Empire()->RefreshNow();
            const std::string start = SaveJson();
            const int steps = engine.Rng().Range(4, 28);
            for (int s = 0; s < steps; ++s) {
                while (SkipAResourceChoice(engine)) {}
                std::vector<HarvestingBox*> harvest;
                std::vector<InnerBox*> inner;
                std::vector<BuildingBox*> building;
                for (HarvestingBox* h : engine.FindObjectsOfType<HarvestingBox>())
                    if (h->IsEgible()) harvest.push_back(h);
                for (InnerBox* i : engine.FindObjectsOfType<InnerBox>())
                    if (i->IsEgible() && i->IsConstructionPart()) inner.push_back(i);
                for (BuildingController* b : Empire()->Village()->Buildings()) {
                    for (BuildingBox* box : b->Boxes())
                        if (box->IsEgible()) building.push_back(box);
                    if (BuildingStorage* storage = b->Storage())
                        for (StorageBoxUI* box : storage->Boxes())
                            for (InnerBox* i : box->InnerBoxes())
                                if (i->IsEgible()) inner.push_back(i);
                }
                auto any = [&](auto& list) { return list[static_cast<std::size_t>(engine.Rng().Range(0, static_cast<int>(list.size())))]; };
                const int pick = engine.Rng().Range(0, 10);
                if (pick == 8) {
                    if (PlaceAShape(engine, *Empire())) ++shaped;
                } else if (pick == 9) {
                    if (DrawABlueprint(engine, *Empire())) ++drawn;
                } else if (pick == 6) {
                    // A look into a building: its popup opens and closes with its own button.
                    BuildingController* b = Empire()->GetBuilding(engine.Rng().Range(0, Empire()->GetBuildingsNumber()));
                    ASSERT_TRUE(b->OnTap());
                    Tick(30);
                    Popup* popup = PopupsManager::ActivePopupIn(engine);
                    ASSERT_NE(popup, nullptr);
                    if (BuildingStorage* storage = b->Storage())
                        for (StorageBoxUI* box : storage->Boxes())
                            for (InnerBox* i : box->InnerBoxes())
                                if (i->TapButton && i->TapButton->IsInteractable() && engine.Rng().Range(0, 2) == 0) {
                                    i->TapButton->Click();
                                    ++acted;
                                    ++stored;
                                }
                    popup->ButtonOk->Click();
                    Tick(30);
                } else if (pick == 5 && !building.empty()) {
                    ASSERT_TRUE(any(building)->TapAction());
                    ++acted;
                    ++built;
                } else if (pick == 0 && EmpireOf(engine).IsUndoPossible()) {
                    EmpireOf(engine).CommandUndo();
                } else if (pick == 7 && UseAToken(engine, *Empire())) {
                    ++tokensUsed;
                } else if (pick <= 2 && !harvest.empty()) {
                    ASSERT_TRUE(harvest[static_cast<std::size_t>(engine.Rng().Range(0, static_cast<int>(harvest.size())))]
                                    ->TapAction());
                    ++acted;
                } else if (!inner.empty()) {
                    InnerBox* i = any(inner);
                    if (!i->IsConstructionPart()) ++stored;
                    ASSERT_TRUE(i->TapAction());
                    ++acted;
                }
            }
            while (SkipAResourceChoice(engine)) {}
            if (engine.Rng().Range(0, 2) == 0) {
                while (EmpireOf(engine).IsUndoPossible()) EmpireOf(engine).CommandUndo();
                ++undone;
                ASSERT_EQ(SaveJson(), start) << "game " << g << " set " << set << " round " << round;
            }

            // Save, leave, resume: the same record, every id on the same element.
            const std::string before = SaveJson();
            const auto ids = RegistryPaths(*Empire());
            game->GameSave();
            game->GameExit(false);
            ASSERT_TRUE(game->GameResume());
            ASSERT_EQ(Empire()->Stage(), EmpireStage::EmpireExpanding);
            EXPECT_EQ(SaveJson(), before) << "game " << g << " set " << set << " round " << round;
            EXPECT_EQ(RegistryPaths(*Empire()), ids);
            Tick();
            EXPECT_EQ(SaveJson(), before) << "a resumed sheet's first refresh changes nothing";

            if (round + 1 == game->RoundsTotal) break;
            ASSERT_TRUE(NextRoundDecliningAbilities(engine, *game)) << "game " << g << " set " << set << " round " << round;
        }
        EXPECT_GT(acted, 0);
        EXPECT_GT(undone, 0);
        EXPECT_GT(tokensUsed, 0);
    }
    // Every counting ability of the sets counted, paid, was undone and saved along the way.
    const auto& acts = AbilityActLog::Of(engine).Counts();
    for (const char* type :
         {"RiceCollectorAbility", "GainPeonsWhenDifferentResourcesHarvestedAbility",
          "GainVPWhenDifferentResourcesHarvestedAbility", "ColossusAbility", "SculptorsWorkshopAbility",
          "GiftsForThePharaohAbility", "HarvestAtLeastNumberOfTimesToGainResourceAbility",
          "GainVPWhenNumberOfConstructionBoxesAreCrossedAbility", "SpendResourcesToGainVPAbility",
          "SpendResourcesToGainVPLimitedTimesAbility", "SpendDifferentResourcesToGainVPAbility",
          "ConstructionDiscountAbility"}) {
        const auto found = acts.find(type);
        EXPECT_TRUE(found != acts.end() && found->second > 0) << type << " never acted";
    }
    EXPECT_GT(built, 0);
    EXPECT_GT(stored, 0);
    EXPECT_GT(shaped, 0);
    EXPECT_GT(drawn, 0);
}

}  // namespace
}  // namespace rh::testing_sheet
