/*
 * Drives commands through a running game and checks what they leave behind: the treasury's save
 * data, the usage counters of the sheet elements, and the game file. A command names its element
 * by integer id, so giving, undoing and resuming all depend on the manager's registry of elements.
 * Undo works from snapshots stored in the commands, and these must survive the trip through the
 * file. In the resume tests the saved stack is loaded first and RestoreConnections comes after it.
 * The last test mixes random gives and undos and expects to end exactly where it began.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/GameSaveFile.h"
#include "commands/CommandsFixture.h"
#include "tokens/CommandTokenBoon.h"
#include "tokens/CommandTokenExport.h"
#include "tokens/CommandTokenYield.h"
#include "tokens/TokenController.h"
#include "tokens/TokensManager.h"

namespace rh::testing_commands {
namespace {

using CommandsManagerTest = CommandsFixture;

TEST_F(CommandsManagerTest, GiveExecutesAndSavesAndUndoRestoresTheTreasuryExactly) {
    TestElement& box = AddElement("Box");
    EmpireOf(engine).ResourceGain(Wood(2), false);
    // The peons and the second wood are not touched by the command. They are there so that the
    // comparison of the whole treasury after the undo has more to cover than the values the
    // command changes.
    EmpireOf(engine).PeonsGain(3, false, PeonAction::Harvest);
    const TreasurySaveData before = Treasury().GenerateSaveData();
    const std::int32_t wood = Treasury().ResourceQuantity(Wood(0).resource);

    EmpireOf(engine).CommandGive(std::make_unique<CommandTestSpendWood>(box.ID()));
    // The test command takes one wood, pays one victory point and counts one use of its element,
    // in both counters. The undo has to take back all four changes.
    EXPECT_EQ(Treasury().VictoryPoints(), before.VictoryPoints + 1);
    EXPECT_EQ(Treasury().ResourceQuantity(Wood(0).resource), wood - 1);
    EXPECT_EQ(box.UsageCounter(), 1);
    EXPECT_EQ(box.UsageInTurnCounter(), 1);
    EXPECT_TRUE(EmpireOf(engine).IsUndoPossible());
    std::optional<GameplaySaveData> saved;
    ASSERT_TRUE(GameSaveFile::Load(GameSaveManager::Of(engine), saved));
    ASSERT_EQ(saved->EmpireData.CommandsManagerData.Commands.size(), 1u);  // saved after the give

    EmpireOf(engine).CommandUndo();
    EXPECT_EQ(Treasury().GenerateSaveData(), before);
    EXPECT_EQ(box.UsageCounter(), 0);
    EXPECT_EQ(box.UsageInTurnCounter(), 0);
    EXPECT_FALSE(EmpireOf(engine).IsUndoPossible());
    ASSERT_TRUE(GameSaveFile::Load(GameSaveManager::Of(engine), saved));
    EXPECT_TRUE(saved->EmpireData.CommandsManagerData.Commands.empty());  // saved after the undo
}

TEST_F(CommandsManagerTest, CommandFailingValidationIsDroppedWithoutStackEntryOrSave) {
    TestElement& box = AddElement("Box");
    OtherElement& other = AddElement<OtherElement>("Other");
    EmpireOf(engine).ResourceGain(Wood(1), false);
    // The file must keep this exact text through all three cases. The wood taken and given back
    // inside the loop must therefore not cause a save either.
    const std::string savedBefore = SavedText();
    struct Case {
        const char* what;
        std::int32_t id;
        bool takeWoodFirst;
    };
    // Each case has a single reason to fail. Only the first runs without wood; the other two keep
    // the one wood in stock, so the command could be paid for and only the id can be the cause of
    // the refusal.
    for (const Case& c : {Case{"no wood", box.ID(), true}, Case{"unknown id", 99, false},
                          Case{"element of another kind", other.ID(), false}}) {
        SCOPED_TRACE(c.what);
        if (c.takeWoodFirst) EmpireOf(engine).ResourceSink(Wood(1), DiscountType::None, false);
        // Taken after the wood is removed, so the comparison below sees only what the refused
        // command did.
        const TreasurySaveData before = Treasury().GenerateSaveData();
        EmpireOf(engine).CommandGive(std::make_unique<CommandTestSpendWood>(c.id));
        EXPECT_FALSE(Manager().IsUndoPossible());
        EXPECT_EQ(Treasury().GenerateSaveData(), before);
        EXPECT_EQ(SavedText(), savedBefore);
        // Puts the wood back, so that the next case again starts with one wood and fails on its
        // id, not on its cost.
        if (c.takeWoodFirst) EmpireOf(engine).ResourceGain(Wood(1), false);
    }
    EXPECT_EQ(box.UsageCounter(), 0);
}

TEST_F(CommandsManagerTest, UndoTakesBackNewestFirstAndAnEmptyStackDoesNothing) {
    TestElement& a = AddElement("A");
    TestElement& b = AddElement("B");
    EmpireOf(engine).ResourceGain(Wood(3), false);
    const TreasurySaveData start = Treasury().GenerateSaveData();
    EmpireOf(engine).CommandGive(std::make_unique<CommandTestSpendWood>(a.ID()));
    // This state between the two commands shows that one undo goes back exactly one step.
    // Comparing with the start alone could not tell that from an undo that clears the whole stack.
    const TreasurySaveData afterA = Treasury().GenerateSaveData();
    EmpireOf(engine).CommandGive(std::make_unique<CommandTestSpendWood>(b.ID()));

    EmpireOf(engine).CommandUndo();
    EXPECT_EQ(b.UsageCounter(), 0);
    EXPECT_EQ(a.UsageCounter(), 1);
    EXPECT_EQ(Treasury().GenerateSaveData(), afterA);
    EmpireOf(engine).CommandUndo();
    EXPECT_EQ(a.UsageCounter(), 0);
    EXPECT_EQ(Treasury().GenerateSaveData(), start);
    EmpireOf(engine).CommandUndo();  // empty: nothing changes
    EXPECT_EQ(Treasury().GenerateSaveData(), start);
    EXPECT_EQ(a.UsageCounter(), 0);
}

TEST_F(CommandsManagerTest, RoundStartEmptiesTheStackAndResetsOnlyThePerRoundCounters) {
    TestElement& box = AddElement("Box");
    EmpireOf(engine).ResourceGain(Wood(1), false);
    EmpireOf(engine).CommandGive(std::make_unique<CommandTestSpendWood>(box.ID()));
    ASSERT_TRUE(EmpireOf(engine).IsUndoPossible());
    Empire()->OnTurnEndConfirmation();  // the player confirmed the turn end
    // Ticks until the round number leaves 0. The limit of 600 ticks turns a game that never gets
    // there into a failed assertion below, not an endless loop.
    for (int i = 0; i < 600 && game->Round() == 0; ++i) Tick();
    ASSERT_TRUE(ReachExpanding());
    ASSERT_EQ(game->Round(), 1);
    EXPECT_FALSE(EmpireOf(engine).IsUndoPossible());
    // The command from the previous round can no longer be undone, but its use still counts: the
    // total stays 1 while the counter for the turn goes back to 0. The element also keeps its
    // place in the registry, under the same id.
    EXPECT_EQ(box.UsageCounter(), 1);
    EXPECT_EQ(box.UsageInTurnCounter(), 0);
    EXPECT_EQ(Manager().GetElement(box.ID()), &box);
}

TEST_F(CommandsManagerTest, SavedStackRoundTripsThroughJsonWithEveryKindAndField) {
    TestElement& box = AddElement("Box");
    TestElement& field = AddElement("Field");
    EmpireOf(engine).ResourceGain(Wood(2), false);
    EmpireOf(engine).CommandGive(std::make_unique<CommandTestSpendWood>(box.ID()));
    EmpireOf(engine).CommandGive(std::make_unique<CommandTestYield>(field.ID(), "Stone"));

    // Writing, reading and writing again must give the same text, which catches a field that is
    // lost or changed on reading. A field that is never written would be absent from both texts,
    // so the checks further down look at the fields one by one.
    const std::string text = GameSaveFile::Serialize(game->GenerateSaveData(), recordTypes);
    const GameplaySaveData read = GameSaveFile::Deserialize(text, recordTypes);
    EXPECT_EQ(GameSaveFile::Serialize(read, recordTypes), text);
    const auto& commands = read.EmpireData.CommandsManagerData.Commands;
    ASSERT_EQ(commands.size(), 2u);
    // The list holds base pointers, so the casts prove that reading rebuilt each command as its
    // own kind and in the order given.
    auto* spend = dynamic_cast<const CommandTestSpendWood*>(commands[0].get());
    auto* yield = dynamic_cast<const CommandTestYield*>(commands[1].get());
    ASSERT_NE(spend, nullptr);
    ASSERT_NE(yield, nullptr);
    EXPECT_EQ(spend->elementId, box.ID());
    ASSERT_TRUE(spend->treasurySnapshot.has_value());
    // The snapshot holds the state before the command ran: 0 points, although the command itself
    // then paid one.
    EXPECT_EQ(spend->treasurySnapshot->VictoryPoints, 0);
    EXPECT_FALSE(spend->modifiersSnapshot.has_value());
    EXPECT_EQ(yield->resourceName, "Stone");
    EXPECT_EQ(yield->elementId, field.ID());
    ASSERT_TRUE(yield->modifiersSnapshot.has_value());
    // No resource had been marked when this command was given, so the snapshot is present but its
    // list is empty. Being present is what matters: it tells the undo that there is a state to go
    // back to.
    EXPECT_TRUE(yield->modifiersSnapshot->harvestedForFreeResources.empty());
}

TEST_F(CommandsManagerTest, RestoredStackFindsElementsByTheirSavedIdsAndUndoesAfterResume) {
    // Ids 0..2 on the sheet, the middle one inactive and nested: restore must find all of them.
    SceneObject& sheet = engine.CreateObject("Sheet", &Empire()->Object());
    TestElement& a = AddElement("A", &sheet);
    SceneObject& hidden = engine.CreateObject("Hidden", &sheet);
    hidden.SetActive(false);
    TestElement& b = AddElement("B", &hidden);
    TestElement& c = AddElement("C", &sheet);
    EmpireOf(engine).ResourceGain(Wood(3), false);
    const TreasurySaveData start = Treasury().GenerateSaveData();
    EmpireOf(engine).CommandGive(std::make_unique<CommandTestSpendWood>(b.ID()));
    EmpireOf(engine).CommandGive(std::make_unique<CommandTestSpendWood>(c.ID()));

    // What a resume does, inside the one empire: the sheet is rebuilt from its records in
    // another order, the treasury and the stack come back from the file.
    const GameplaySaveData saved =
        GameSaveFile::Deserialize(GameSaveFile::Serialize(game->GenerateSaveData(), recordTypes), recordTypes);
    const std::vector<EmpireElementSaveData> records = {a.GenerateSaveData(), b.GenerateSaveData(), c.GenerateSaveData()};
    engine.Destroy(sheet);
    // Destroying the sheet hides its elements from lookup at once, while the registry entries go
    // only with the flush. A highest id of -1 then means an empty registry, so whatever is found
    // later must be one of the copies.
    EXPECT_EQ(Manager().GetElement(records[0].ID), nullptr);  // destroyed: no longer found
    engine.FlushDestroyed();  // freed: gone from the registry itself
    EXPECT_EQ(Manager().GetHighestId(), -1);
    Treasury().Restore(saved.EmpireData.TreasuryData);
    SceneObject& rebuilt = engine.CreateObject("Sheet", &Empire()->Object());
    std::vector<TestElement*> copies;
    // The copies are made in the order 2, 0, 1, so the first one created carries id 2. If ids were
    // handed out by position instead of taken from the records, the commands would reach the wrong
    // elements.
    for (int k : {2, 0, 1}) {
        auto& e = engine.CreateObject("Copy" + std::to_string(k), &rebuilt).AddComponent<TestElement>();
        e.Restore(records[static_cast<std::size_t>(k)]);
        copies.push_back(&e);
    }
    // The registry is still empty here, because restoring an element sets its id without
    // registering it. The saved commands can be matched to elements only when RestoreConnections
    // has walked the tree.
    Manager().Restore(saved.EmpireData.CommandsManagerData);
    Manager().RestoreConnections(Empire()->Object());
    // Warnings are logged with a leading W. Finding none means that no command was skipped and no
    // id was reported as wrong or duplicate.
    EXPECT_EQ(Log::Captured().find("W "), std::string::npos) << Log::Captured();
    for (TestElement* e : copies) EXPECT_EQ(Manager().GetElement(e->ID()), e);

    ASSERT_TRUE(EmpireOf(engine).IsUndoPossible());
    EmpireOf(engine).CommandUndo();
    EmpireOf(engine).CommandUndo();
    EXPECT_FALSE(EmpireOf(engine).IsUndoPossible());
    // The snapshots read from the file bring back the state from before both commands, not the one
    // after them that was saved as the treasury. The counters of the second and third element,
    // saved as 1, return to 0 as well.
    EXPECT_EQ(Treasury().GenerateSaveData(), start);
    for (TestElement* e : copies) EXPECT_EQ(e->UsageCounter(), 0);
}

TEST_F(CommandsManagerTest, ResumeSkipsSavedCommandsThatNoLongerFitTheSheetWithAWarning) {
    TestElement& kept = AddElement("Kept");
    TestElement& gone = AddElement("Gone");
    OtherElement& other = AddElement<OtherElement>("Other");
    EmpireOf(engine).ResourceGain(Wood(3), false);
    EmpireOf(engine).CommandGive(std::make_unique<CommandTestSpendWood>(kept.ID()));
    EmpireOf(engine).CommandGive(std::make_unique<CommandTestSpendWood>(gone.ID()));
    CommandsManagerSaveData data = Manager().GenerateSaveData();
    // A file that names a missing element and an element of another kind.
    data.Commands[1]->elementId = 42;
    data.Commands.push_back(std::make_unique<CommandTestSpendWood>(other.ID()));
    data.Commands.push_back(nullptr);

    Manager().Restore(data);
    Manager().RestoreConnections(Empire()->Object());
    // Four entries go in: the kept one, one naming id 42, one naming an element of another kind,
    // and a null pointer. Only the first comes out, and the null entry must not stop the restore.
    ASSERT_EQ(Manager().Commands().size(), 1u);
    EXPECT_EQ(Manager().Commands()[0]->elementId, kept.ID());
    const std::string log = Log::Captured();
    EXPECT_NE(log.find("Command skipped on resume: element ID 42"), std::string::npos) << log;
    EXPECT_NE(log.find("Command skipped on resume: element ID " + std::to_string(other.ID())), std::string::npos);
    // The entry that survived must still work, not merely be listed: its undo takes the element's
    // counter from 1 back to 0.
    EmpireOf(engine).CommandUndo();
    EXPECT_EQ(kept.UsageCounter(), 0);
}

TEST_F(CommandsManagerTest, GameResumeWithoutTheSavedElementsDropsTheirCommandsAndPlaysOn) {
    // The empire template holds no sheet elements yet, so a resumed game finds none of the
    // elements the saved commands name.
    TestElement& box = AddElement("Box");
    EmpireOf(engine).ResourceGain(Wood(1), false);
    EmpireOf(engine).CommandGive(std::make_unique<CommandTestSpendWood>(box.ID()));
    game->GameExit(false);
    Tick();
    game->Object().SetActive(true);
    ASSERT_TRUE(game->GameResume());
    Tick(2);
    ASSERT_NE(Empire(), nullptr);
    EXPECT_FALSE(EmpireOf(engine).IsUndoPossible());
    // Box was the first element registered, so its id is 0, and that is the id the warning has to
    // name.
    EXPECT_NE(Log::Captured().find("Command skipped on resume: element ID 0"), std::string::npos) << Log::Captured();
}

TEST_F(CommandsManagerTest, RegistryIdsFollowTheHighestIdAndSurviveRegisteringAgain) {
    TestElement& e0 = AddElement("E0");
    TestElement& e1 = AddElement("E1");
    TestElement& e2 = AddElement("E2");
    EXPECT_EQ(std::vector<int>({e0.ID(), e1.ID(), e2.ID()}), std::vector<int>({0, 1, 2}));
    // A new id is one above the highest registered. With 0 and 2 left the next is 3, so the gap at
    // 1 stays open. Once 4 is taken out the highest is 3 again, and the next element gets 4.
    e1.Unregister();
    EXPECT_EQ(e1.ID(), -1);
    EXPECT_EQ(Manager().GetElement(1), nullptr);
    EXPECT_EQ(AddElement("E3").ID(), 3);  // 1 is not reused below a higher id
    TestElement& e4 = AddElement("E4");
    ASSERT_EQ(e4.ID(), 4);
    e4.Unregister();
    EXPECT_EQ(AddElement("E5").ID(), 4);  // the highest comes back

    EmpireElementSaveData seven;
    seven.ID = 7;
    auto& restored = engine.CreateObject("Seven", &Empire()->Object()).AddComponent<TestElement>();
    // Restore only writes the id into the element, and Register does nothing for an element that
    // already has one. The element therefore knows itself as 7 while the registry does not;
    // RestoreConnections is what enters restored elements.
    restored.Restore(seven);
    restored.Register();  // already has an id: nothing is added
    EXPECT_EQ(restored.ID(), 7);
    EXPECT_EQ(Manager().GetElement(7), nullptr);
    EXPECT_EQ(Manager().GetHighestId(), 4);
}

TEST_F(CommandsManagerTest, RegisterConnectionsGoesDepthFirstAndRebuildReportsWrongAndDuplicateIds) {
    // Empties the registry so that the numbering below starts at 0.
    Manager().Flush();
    SceneObject& root = Empire()->Object();
    SceneObject& p = engine.CreateObject("P", &root);
    auto& parent = p.AddComponent<TestElement>();
    SceneObject& hidden = engine.CreateObject("Child", &p);
    hidden.SetActive(false);
    auto& child = hidden.AddComponent<TestElement>();
    auto& sibling = engine.CreateObject("Sibling", &root).AddComponent<TestElement>();
    // The three elements were added as bare components and get their ids here. Going depth first,
    // the inactive child comes before its parent's sibling and gets 1; level by level, the sibling
    // would have got it.
    Manager().RegisterConnections(root);
    EXPECT_EQ(std::vector<int>({parent.ID(), child.ID(), sibling.ID()}), std::vector<int>({0, 1, 2}));

    // A save where the child lost its id and the sibling carries the parent's.
    EmpireElementSaveData none = child.GenerateSaveData();
    none.ID = -1;
    child.Restore(none);
    EmpireElementSaveData copy = sibling.GenerateSaveData();
    copy.ID = 0;
    sibling.Restore(copy);
    // The walk meets the parent with 0, then the child with -1, then the sibling with 0 again. The
    // highest id restored is 0, so the sibling gets 0 + 1 = 1, not the 2 it had before.
    Manager().RestoreConnections(root);
    const std::string log = Log::Captured();
    EXPECT_NE(log.find("Wrong ID! object: Child"), std::string::npos) << log;
    EXPECT_NE(log.find("Duplicate ID 0! object: Sibling"), std::string::npos) << log;
    EXPECT_EQ(Manager().GetElement(0), &parent);   // the first keeps the id
    EXPECT_EQ(Manager().GetElement(-1), &child);   // added under its negative id
    EXPECT_EQ(sibling.ID(), 1);                    // a fresh id above every restored one
    EXPECT_EQ(Manager().GetElement(1), &sibling);
}

// Any sequence of gives (valid or not) and partial undos, undone to the end, leaves the
// treasury and the modifiers exactly as they were. Seeded, so a failure repeats.
TEST_F(CommandsManagerTest, UndoingEveryCommandRestoresTreasuryAndModifiersExactly) {
    std::vector<EmpireElement*> elements;
    for (int i = 0; i < 4; ++i) elements.push_back(&AddElement("E" + std::to_string(i)));
    // Claimed favor tokens, whose commands snapshot the treasury or the modifiers too.
    Empire()->TokenControllerCreate(TokensManager::TokensFind(engine, {"TokenBoon", "TokenYield", "TokenExport"}));
    // Tokens join the same pool as the plain elements. The id is drawn without regard to the
    // command, so many gives name an element of the wrong kind and must be refused without a
    // trace.
    for (TokenController* t : Empire()->TokenControllers()) elements.push_back(t);
    const std::vector<std::string> names = {"Apple", "Stone", "Wood", "Gold"};
    // The standard fixes the output of this generator for a given seed. Taking remainders, where a
    // library distribution could differ between platforms, keeps the sequence the same everywhere.
    std::mt19937 random(20240611u);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Each round starts from an empty stack and a reset treasury. It then gets 0 to 3 wood, 0
        // or 1 joker and 0 to 9 points, with Apple marked as free about half the time, so the undo
        // must return to varied states and not just to the defaults.
        Manager().CommandsFlush();
        Treasury().ResetAll();
        Empire()->Modifiers->ResetToDefault();
        EmpireOf(engine).ResourceGain(Wood(static_cast<int>(random() % 4)), false);
        EmpireOf(engine).ResourceGain({Treasury().JokerResource, static_cast<int>(random() % 2)}, false);
        EmpireOf(engine).VPGain(static_cast<int>(random() % 10), false);
        if (random() % 2) Empire()->Modifiers->HarvestForFreeSet(EmpireOf(engine).ResourceFind("Apple"));
        const TreasurySaveData treasury = Treasury().GenerateSaveData();
        const auto modifiers = Empire()->Modifiers->GenerateSaveData().harvestedForFreeResources;
        std::vector<int> usage;
        // The usage counters are not reset between rounds, so they are compared with their values
        // at the start of the round, not with zero.
        for (auto* e : elements) usage.push_back(e->UsageCounter());

        const int steps = 1 + static_cast<int>(random() % 12);
        for (int s = 0; s < steps; ++s) {
            const std::int32_t id = elements[random() % elements.size()]->ID();
            const std::string& name = names[random() % names.size()];
            // Two draws in seven spend wood, four give one of the other commands and one undoes.
            // Gives outnumber undos, so the stack tends to grow, yet an undo can still meet an
            // empty one.
            switch (random() % 7) {
                case 0:
                case 1:
                    EmpireOf(engine).CommandGive(std::make_unique<CommandTestSpendWood>(id));
                    break;
                case 2:
                    EmpireOf(engine).CommandGive(std::make_unique<CommandTestYield>(id, name));
                    break;
                case 3:
                    EmpireOf(engine).CommandGive(std::make_unique<CommandTokenBoon>(id, name));
                    break;
                case 4:
                    EmpireOf(engine).CommandGive(std::make_unique<CommandTokenYield>(id, name));
                    break;
                case 5:
                    // When the drawn name is Wood, the list names the same resource twice, so that
                    // input is covered too.
                    EmpireOf(engine).CommandGive(
                        std::make_unique<CommandTokenExport>(id, std::vector<std::string>{name, "Wood"}));
                    break;
                default:
                    EmpireOf(engine).CommandUndo();
            }
        }
        while (EmpireOf(engine).IsUndoPossible()) EmpireOf(engine).CommandUndo();
        // The loop above ends only because each undo removes an entry from the stack. After it,
        // nothing given in this round may still show.
        EXPECT_EQ(Treasury().GenerateSaveData(), treasury);
        EXPECT_EQ(Empire()->Modifiers->GenerateSaveData().harvestedForFreeResources, modifiers);
        for (std::size_t k = 0; k < elements.size(); ++k) EXPECT_EQ(elements[k]->UsageCounter(), usage[k]);
    }
}

}  // namespace
}  // namespace rh::testing_commands
