/*
 * Checks what building abilities keep across a save. The first test fills a building record by
 * hand, copies it, writes the copy to JSON and reads it back. The other two work on live
 * buildings: one restores a record whose type does not fit the ability, the other plays to a
 * waiting popup, opens the same save folder in a second engine and plays on there. Both depend on
 * the order of their steps, because the engine, the folder and the log capture outlive the single
 * calls.
 */
#include <gtest/gtest.h>

#include "abilities/GatheringBoxesAbilitySaveData.h"
#include "abilities/PayToRerollNumberOfDiceAbility.h"
#include "abilities/ResourceContainersSnapshotsAbilitySaveData.h"
#include "abilities/RerollResourceNumberOfTimesContent.h"
#include "abilities/SimpleCounterAbilitySaveData.h"
#include "abilities/SingleResourceAbilitySaveData.h"
#include "abilities/AbilityFixture.h"
#include "game/GameRecordTypes.h"
#include "platform/storage/JsonRecordSerializer.h"
#include "platform/storage/RecordTypes.h"
#include "village/BuildingSaveData.h"

namespace rh::testing_abilities {
namespace {

// Every ability record comes back from the game save as the type it was written as, with its
// fields; an ability that keeps nothing has an empty entry.
TEST(AbilitySaveRecords, KeepTheirTypeAndFieldsThroughTheGameSave) {
    BuildingSaveData building;
    building.Level = 2;
    // The list is optional and starts unset, so it must be created before the first push_back.
    // Unset and empty differ: the next test expects no list at all from a building whose ability
    // keeps nothing.
    building.Abilities.emplace();
    auto counter = std::make_unique<SimpleCounterAbilitySaveData>();
    counter->Counter = 3;
    counter->AdditionalCounter = 4;
    auto single = std::make_unique<SingleResourceAbilitySaveData>();
    single->isResourceSelected = true;
    single->ResourceName = "Wood";
    auto gathering = std::make_unique<GatheringBoxesAbilitySaveData>();
    gathering->HarvestedResources = {"Apple", "Stone"};
    // The first snapshot is empty, so the size of 2 checked below also shows that an empty inner
    // list is not dropped.
    gathering->Snapshots = {{}, {"Apple"}};
    auto containers = std::make_unique<ResourceContainersSnapshotsAbilitySaveData>();
    containers->CurrentState.Containers = {{"Gold", 2}, {"Wood", 1}};
    containers->CurrentState.AbilityActivatedCounter = 5;
    containers->Snapshots.resize(1);
    containers->Snapshots[0].Containers = {{"Gold", 1}};
    building.Abilities->push_back(std::move(counter));
    // The null entry holds its place in the list, so the later records keep their index: the
    // single-resource record is read back from [2], not from [1].
    building.Abilities->push_back(nullptr);
    building.Abilities->push_back(std::move(single));
    building.Abilities->push_back(std::move(gathering));
    building.Abilities->push_back(std::move(containers));

    const BuildingSaveData copy = building;  // copies clone the records
    // The text is made from the copy, not from the original, so a clone that lost its derived type
    // or a field would fail the checks below as well.
    const std::string text = JsonRecordSerializer::ToJson(copy, GameRecordTypes());
    const auto back = JsonRecordSerializer::FromJson<BuildingSaveData>(text, GameRecordTypes());
    ASSERT_TRUE(back.Abilities.has_value());
    ASSERT_EQ(back.Abilities->size(), 5u);
    // The cast gives null when the entry came back as some other type, and the assert then stops
    // the test before the pointer is used.
    const auto* c = dynamic_cast<const SimpleCounterAbilitySaveData*>((*back.Abilities)[0].get());
    ASSERT_NE(c, nullptr) << text;
    EXPECT_EQ(c->Counter, 3);
    EXPECT_EQ(c->AdditionalCounter, 4);
    EXPECT_EQ((*back.Abilities)[1], nullptr);
    const auto* s = dynamic_cast<const SingleResourceAbilitySaveData*>((*back.Abilities)[2].get());
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isResourceSelected);
    EXPECT_EQ(s->ResourceName, "Wood");
    const auto* g = dynamic_cast<const GatheringBoxesAbilitySaveData*>((*back.Abilities)[3].get());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->HarvestedResources, (std::vector<std::string>{"Apple", "Stone"}));
    EXPECT_EQ(g->Snapshots.size(), 2u);
    const auto* r = dynamic_cast<const ResourceContainersSnapshotsAbilitySaveData*>((*back.Abilities)[4].get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CurrentState.AbilityActivatedCounter, 5);
    EXPECT_EQ(r->CurrentState.Containers.size(), 2u);
    ASSERT_EQ(r->Snapshots.size(), 1u);
    EXPECT_EQ(r->Snapshots[0].Containers.front().second, 1);
    // Comparing the whole text covers values not checked one by one, such as the container names.
    // A field that was never written would be absent from both texts, so the single checks above
    // are still needed.
    EXPECT_EQ(JsonRecordSerializer::ToJson(back, GameRecordTypes()), text) << "saves back the same";
}

using AbilitySave = AbilityFixture;

TEST_F(AbilitySave, ARecordOfAnotherTypeIsLoggedAndIgnoredAndTheBuildingResumes) {
    BuildingController& b = Working("Building_Tollhouse", 1);
    BuildingSaveData data = b.GenerateSaveDataBuilding();
    EXPECT_FALSE(data.Abilities.has_value()) << "its ability keeps nothing, so nothing is written";
    data.Abilities.emplace();
    data.Abilities->push_back(std::make_unique<SimpleCounterAbilitySaveData>());
    // The building stands at level 1, so a restore that gave up at the unfitting record would
    // leave 1 here instead of 2.
    data.Level = 2;
    Log::SetCapture(true);
    // Cleared right before the restore, so a message logged earlier cannot satisfy the searches
    // below.
    Log::ClearCaptured();
    b.RestoreBuilding(data);
    const std::string log = Log::Captured();
    Log::SetCapture(false);
    EXPECT_NE(log.find("PayToRerollNumberOfDiceAbility"), std::string::npos) << log;
    EXPECT_NE(log.find("another type"), std::string::npos) << log;
    EXPECT_EQ(b.Level(), 2) << "the rest of the record is restored";
    EXPECT_TRUE(b.IsWorking());
    Gain("Gold", 1);
    Rolled({Apple}, {2});
    Answers answers;
    EXPECT_TRUE(AbilityOf<PayToRerollNumberOfDiceAbility>(b).Trigger(answers.Ok(), answers.Cancel()))
        << "the ability still works";
}

// The game is saved when the post-roll stage starts, not while a building's popup waits: a
// game closed with a post-roll ability pending resumes into the same stage and offers that
// ability again, and the round then goes on. A re-roll's old results leave no trace that an
// undo in the round could bring back.
TEST_F(AbilitySave, AGameClosedWhileAPostRollAbilityWaitsOffersItAgainOnResume) {
    // Withdrawn before RoundNext, so the whole round runs without the fixture's host.
    engine.Services().Withdraw<AbilityHost>(&host);  // the game's own roller
    BuildingController& b = Working("Building_Workshop");
    Empire()->RoundNext();
    // True only when the visible popup, the post-roll stage and the named building all agree. The
    // engine is a parameter because the same test is put to the closed game and to the resumed
    // one.
    auto pending = [](Engine& e, const std::string& building) {
        const Popup* popup = PopupsManager::ActivePopupIn(e);
        const EmpireController* empire = GamePlayController::Empire(e);
        if (!popup || !popup->IsVisible() || !empire || empire->Stage() != EmpireStage::PostRoll) return false;
        auto* content = popup->Object().GetComponentInChildren<RerollResourceNumberOfTimesContent>(true);
        return content && content->Building() && content->Building()->Object().Name() == building + "(Clone)";
    };
    // Plays a game by pressing what is on screen, one tick per pass, and gives up with false after
    // 1200 ticks. The condition is tested before any press, so the popup being waited for reaches
    // the caller unanswered; tested later, the Yes press below could already have answered it.
    auto playTo = [&](Engine& e, GamePlayController& g, const std::function<bool()>& until) {
        for (int i = 0; i < 1200; ++i) {
            if (until()) return true;
            RollerController* roller = g.RollerController;
            const bool fading = FadeImage::Instance(e)->IsFading();
            if (roller && roller->ButtonClose && roller->ButtonClose->Object().ActiveInHierarchy() && !fading)
                roller->ButtonClose->Click();
            Popup* popup = PopupsManager::ActivePopupIn(e);
            // The first two calls act as well as answer: Yes is pressed only when neither of them
            // took a token, so a popup gets at most one kind of answer per tick.
            if (!test::TakeFirstTokens(popup) && !test::ClaimShownToken(popup) && popup && popup->IsVisible() &&
                popup->ButtonYes && popup->ButtonYes->Object().ActiveInHierarchy())
                popup->ButtonYes->Click();
            e.Tick(kStep);
        }
        return false;
    };
    ASSERT_TRUE(playTo(engine, *game, [&] { return pending(engine, "Building_Workshop"); }));
    // The ability is still unspent when the game is left, and the round number is kept to show
    // that the resume returns to the same round.
    EXPECT_FALSE(b.IsUsedInTurn());
    const std::int32_t round = game->Round();

    // The app is closed here; a new one opens the same data folder.
    Engine resumed;
    ComponentRegistry registry2;
    ContentLoader content2{registry2};
    // The folder path is what links the two games. The second engine has its own registry, content
    // and save manager, so the waiting ability found below must come from the save.
    GameSaveManager saves2(resumed, folder.Path());
    StandardSystems::AddTo(resumed);
    const ContentFaults faults2 = test::LoadShippedGame(registry2, content2, resumed);
    ASSERT_TRUE(faults2.empty()) << faults2.front().ToString();
    GamePlayController* game2 = GamePlayController::Instance(resumed);
    game2->instantRollEnabled = true;
    ASSERT_TRUE(game2->GameResume());
    ASSERT_TRUE(playTo(resumed, *game2, [&] { return pending(resumed, "Building_Workshop"); }))
        << "the waiting ability is offered again";
    EXPECT_EQ(game2->Round(), round);
    auto* popup = PopupsManager::ActivePopupIn(resumed);
    auto* content = popup->Object().GetComponentInChildren<RerollResourceNumberOfTimesContent>(true);
    ASSERT_NE(content->ItemsSelector, nullptr);
    const auto items = content->ItemsSelector->Object().GetComponentsInChildren<SelectableItem>();
    ASSERT_FALSE(items.empty()) << "the round's resource dice to choose from";
    // The re-roll works on the chosen dice, so one is switched on first.
    items.front()->Toggle->SetIsOn(true);
    content->Reroll();
    EmpireController* empire2 = GamePlayController::Empire(resumed);
    // The wait asks for a stage that is still open and for no running fade, because the taps below
    // follow at once with no tick in between.
    ASSERT_TRUE(playTo(resumed, *game2, [&] {
        return empire2->Stage() == EmpireStage::EmpireExpanding && !empire2->StageIsDone() &&
               !FadeImage::Instance(resumed)->IsFading();
    })) << "the round goes on after the re-roll";
    EXPECT_EQ(empire2->DiceResourceList().size() + empire2->DiceWorkerList().size(), 4u) << "every die is back";
    // An undo in the round restores a treasury taken after the re-roll: the old results do
    // not come back.
    TreasuryController& treasury = *empire2->Treasury;
    for (const char* r : {"Apple", "Stone", "Wood", "Gold"}) treasury.Gain({treasury.ResourceFind(r), 6}, false);
    treasury.PeonGain(12, false, PeonAction::Unspecified);
    empire2->RefreshNow();
    // Taken after the gains, so the undo is expected to return to this enriched treasury and not
    // to the one before it.
    const TreasurySaveData before = treasury.GenerateSaveData();
    bool gave = false;
    // Once a tap succeeds, gave keeps the remaining taps from being tried, so there is one action
    // for the one undo below. Inner boxes get their turn only when no harvesting box took the tap.
    for (HarvestingBox* h : resumed.FindObjectsOfType<HarvestingBox>())
        if (!gave && h->IsEgible() && h->TapAction()) gave = true;
    for (InnerBox* i : resumed.FindObjectsOfType<InnerBox>())
        if (!gave && i->IsEgible() && !i->IsUsed() && i->IsConstructionPart() && i->TapAction()) gave = true;
    ASSERT_TRUE(gave) << "with plenty, some sheet action is possible";
    // Without a real change here, the comparison after the undo would pass even if the undo did
    // nothing.
    EXPECT_NE(JsonRecordSerializer::ToJson(treasury.GenerateSaveData()), JsonRecordSerializer::ToJson(before));
    EmpireOf(resumed).CommandUndo();
    EXPECT_EQ(JsonRecordSerializer::ToJson(treasury.GenerateSaveData()), JsonRecordSerializer::ToJson(before));
}

}  // namespace
}  // namespace rh::testing_abilities
