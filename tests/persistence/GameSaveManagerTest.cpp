/*
 * Runs game saves through GameSaveManager and GameSaveFile against a temporary folder and checks
 * the file bytes, the returned results and the captured log. A typed save goes from
 * GameplaySaveData to JSON text to the store, and a load takes the same road back. Requests take
 * another road: a callback is kept, run at the end of engine.Tick or by a flush, and its text is
 * handed to the writer thread. A test that looks at the file after a request therefore first
 * loads, deletes, flushes or ends the service. Cases that need another store emplace it on the
 * same engine and look it up again with GameSaveManager::Of.
 */
#include "game/GameSaveFile.h"
#include "persistence/GameSaveManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "persistence/GameSaveFixture.h"
#include "persistence/SampleGameSave.h"
#include "platform/storage/JsonRecordSerializer.h"

namespace rh {
namespace {

namespace fs = std::filesystem;
using test::GameSaveFixture;

using GameSaveManagerTest = GameSaveFixture;

// Goes through the real file, then compares by serialising again, because the dice are held
// through pointers and comparing those would compare addresses.
TEST_F(GameSaveManagerTest, FullSaveRoundTripsWithBothDieKinds) {
    const GameplaySaveData original = test::MidGameSave();
    ASSERT_TRUE(GameSaveFile::Save(GameSaveManager::Of(engine), original)) << Log::Captured();
    ASSERT_TRUE(fs::exists(SavePath()));

    std::optional<GameplaySaveData> loaded;
    ASSERT_TRUE(GameSaveFile::Load(GameSaveManager::Of(engine), loaded)) << Log::Captured();
    ASSERT_TRUE(loaded.has_value());
    // Equal trees write equal text.
    EXPECT_EQ(GameSaveFile::Serialize(*loaded), GameSaveFile::Serialize(original));
    // The file holds exactly the text of Serialize, with nothing added by the manager before or
    // after it.
    EXPECT_EQ(GameSaveFile::Serialize(*loaded), ReadFile(SavePath()));

    // The roller's mixed list comes back as the same kinds in the same order.
    const auto& dice = loaded->DiceRollerData.Dice;
    // An assertion, since the lines below index three dice and would read past the end of a
    // shorter list.
    ASSERT_EQ(dice.size(), 3u);
    EXPECT_EQ(dice[0]->GetDiceType(), DiceType::Resource);
    EXPECT_EQ(dice[1]->GetDiceType(), DiceType::Resource);
    EXPECT_EQ(dice[2]->GetDiceType(), DiceType::Worker);
    // The two faces differ, 4 and 3, so values that moved to a neighbouring die would show.
    EXPECT_EQ(dice[1]->RolledFace, 4);
    EXPECT_EQ(dice[2]->RolledFace, 3);
    EXPECT_EQ(loaded->EmpireData.TreasuryData, original.EmpireData.TreasuryData);
    EXPECT_EQ(loaded->EmpireData.randomizedTokens, original.EmpireData.randomizedTokens);
    // An empty log proves that neither the save nor the load gave a warning on the way.
    EXPECT_EQ(Log::Captured(), "");
}

// Stays in memory, without the manager or a file, so a failure here points at the format and not
// at the storing.
TEST_F(GameSaveManagerTest, VillageAndItsCommandsRoundTrip) {
    const GameplaySaveData original = test::MidGameSave();
    const std::string text = GameSaveFile::Serialize(original);
    const GameplaySaveData read = GameSaveFile::Deserialize(text);
    // Equal text alone can't reveal a field that the writer leaves out: it would be missing from
    // both texts. The checks of single values below cover that gap for the village and its
    // commands.
    EXPECT_EQ(GameSaveFile::Serialize(read), text);
    const auto& buildings = read.EmpireData.VillageData.Buildings;
    ASSERT_EQ(buildings.size(), 2u);
    // Checked before the storage is dereferenced further down, as reading an empty optional is
    // undefined.
    ASSERT_TRUE(buildings[0].Storage.has_value());
    EXPECT_FALSE(buildings[1].Storage.has_value()) << "a building without storage writes none";
    EXPECT_EQ(buildings[0].Storage->Boxes[0].InnerBoxes[1].ResourceDisplaysData.size(), 2u);
    EXPECT_EQ(buildings[0].Boxes[1].ID, 6);
    const auto& commands = read.EmpireData.CommandsManagerData.Commands;
    ASSERT_EQ(commands.size(), 2u);
    // The list holds base pointers, and dynamic_cast gives null for another kind, so this proves
    // that the concrete command type was restored and not just its common fields.
    EXPECT_NE(dynamic_cast<const CommandBuild*>(commands[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<const CommandBuildingStorageSpend*>(commands[1].get()), nullptr);
    EXPECT_EQ(commands[1]->elementId, 1);
    const auto json = JsonRecordSerializer::Parse(text);
    // Looks at the text itself: a Storage member written as null would still count as contained
    // and fail here.
    EXPECT_FALSE(json["EmpireData"]["VillageData"]["Buildings"][1].contains("Storage"));
}

// Pins the names and numbers as they stand in the file. Renaming a field or renumbering a stage
// breaks reading of saves already written, and this test is where it shows.
TEST_F(GameSaveManagerTest, WritesTheStoredNamesOfTheFormat) {
    ASSERT_TRUE(GameSaveFile::Save(GameSaveManager::Of(engine), test::MidGameSave()));
    const auto json = JsonRecordSerializer::Parse(ReadFile(SavePath()));
    // Joins the member names in the order in which they are stored, each followed by a space, so
    // one comparison covers missing, extra, renamed and reordered members. The spelling counts
    // letter for letter, GameTutirialData included.
    std::string rootKeys;
    for (auto member = json.begin(); member != json.end(); ++member) rootKeys += member.key() + " ";
    EXPECT_EQ(rootKeys, "Version PlayerProfileId EmpireData GameControlData GameTutirialData DiceRollerData "
                        "tokensInGame ");
    EXPECT_EQ(json["Version"], 1);
    // The kind of a die travels as a "$type" text beside its fields; the reader needs it to choose
    // the class to create.
    EXPECT_EQ(json["DiceRollerData"]["Dice"][2]["$type"], "DiceWorker");
    EXPECT_EQ(json["DiceRollerData"]["Stage"], 2);
    EXPECT_EQ(json["EmpireData"]["Stage"], 8);
    // Comparing the dumped text also fixes the order of the resources and shows that a zero amount
    // is written, as with Stone, and not left out.
    EXPECT_EQ(json["EmpireData"]["TreasuryData"]["Resources"].dump(), R"({"Wood":3,"Stone":0,"Gold":2,"Fish":5})");
    EXPECT_EQ(json["GameTutirialData"]["currentStep"], 11);

    // A game with no re-draw yet leaves the re-drawn tokens out.
    GameplaySaveData fresh = GameplaySaveData::Create();
    // Replaces the file of the first save, so the checks below read the fresh game alone.
    ASSERT_TRUE(GameSaveFile::Save(GameSaveManager::Of(engine), fresh));
    EXPECT_FALSE(JsonRecordSerializer::Parse(ReadFile(SavePath()))["EmpireData"].contains("randomizedTokens"));
    std::optional<GameplaySaveData> loaded;
    ASSERT_TRUE(GameSaveFile::Load(GameSaveManager::Of(engine), loaded));
    // The missing member comes back as an empty optional, which keeps "no re-draw yet" apart from
    // a re-draw that gave an empty list.
    EXPECT_FALSE(loaded->EmpireData.randomizedTokens.has_value());
}

// The record passed in is filled beforehand, so the test can tell that a failed load empties it
// and doesn't leave old data to the caller.
TEST_F(GameSaveManagerTest, MissingFileLoadsNothingAndLogsNothing) {
    std::optional<GameplaySaveData> loaded = GameplaySaveData::Create();
    EXPECT_FALSE(GameSaveFile::Load(GameSaveManager::Of(engine), loaded));
    EXPECT_FALSE(loaded.has_value());
    EXPECT_FALSE(GameSaveManager::Of(engine).GameSavedExists());
    EXPECT_FALSE(GameSaveFile::Exists(GameSaveManager::Of(engine), true));
    EXPECT_EQ(Log::Captured(), "");
}

TEST_F(GameSaveManagerTest, OtherVersionIsHandedOutButDoesNotLoad) {
    ASSERT_TRUE(GameSaveFile::Save(GameSaveManager::Of(engine), test::MidGameSave()));  // version 1, the default
    // From here the expected version is 2 while the file says 1. The config is looked up at the
    // time of the load, so no new service is needed.
    AddConfig().gameSaveFileVersion = 2;

    std::optional<GameplaySaveData> loaded;
    // The result says whether the save may be used; the record is still filled, so a caller can
    // see which version and profile the file came from.
    EXPECT_FALSE(GameSaveFile::Load(GameSaveManager::Of(engine), loaded));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Version, 1);
    EXPECT_EQ(loaded->PlayerProfileId, 3);
    // GameSavedExists asks for the file alone. GameSaveFile::Exists with true also wants it to
    // load in the current version, so the same file gives true here and false on the next line.
    EXPECT_TRUE(GameSaveManager::Of(engine).GameSavedExists());
    EXPECT_FALSE(GameSaveFile::Exists(GameSaveManager::Of(engine), true));
    EXPECT_EQ(Log::Captured(), "");

    // A file without any version is never taken for the current one.
    WriteFile(SavePath(), "{}");
    AddConfig();  // a second config changes nothing: the first found stays in use
    EXPECT_FALSE(GameSaveFile::Load(GameSaveManager::Of(engine), loaded));
    ASSERT_TRUE(loaded.has_value());
    // The absent member reads as 0. That also shows the record was filled anew, since the load
    // before it left version 1 there.
    EXPECT_EQ(loaded->Version, 0);
}

// Every case must end as a logged failure with no record handed out, whether the text fails to
// parse or parses into something that doesn't fit the fields.
TEST_F(GameSaveManagerTest, BrokenFileLogsAndFailsWithoutCrashing) {
    const std::string valid = GameSaveFile::Serialize(test::MidGameSave());
    // The cases cover text that isn't JSON or is cut in half, a text in place of a number, a die
    // of unknown or missing kind, 1e3 where an integer is wanted, a list in place of an object,
    // and a byte that isn't UTF-8. The 100000 open brackets must end in an error and not exhaust
    // the stack by recursion.
    const std::string cases[] = {
        "",
        "not json at all",
        valid.substr(0, valid.size() / 2),
        R"({"Version": "1"})",
        R"({"Version": 1, "DiceRollerData": {"Dice": [{"$type": "DiceCheat", "RolledFace": 1}]}})",
        R"({"Version": 1, "DiceRollerData": {"Dice": [{"RolledFace": 1}]}})",
        R"({"Version": 1, "EmpireData": {"TreasuryData": {"Resources": {"Wood": 1e3}}}})",
        R"({"Version": 1, "EmpireData": {"TreasuryData": {"Resources": ["Wood", 1]}}})",
        std::string(100000, '['),
        std::string("{\"Version\": 1, \"tokensInGame\": [\"\xff\"]}"),
    };
    for (const std::string& bytes : cases) {
        WriteFile(SavePath(), bytes);
        Log::ClearCaptured();
        std::optional<GameplaySaveData> loaded;
        EXPECT_FALSE(GameSaveFile::Load(GameSaveManager::Of(engine), loaded)) << bytes.substr(0, 80);
        EXPECT_FALSE(loaded.has_value());
        // With a start position of 0, rfind matches only at the very beginning, so this is a
        // prefix test: the warning must be the first thing logged. That is why the log is cleared
        // in each round.
        EXPECT_EQ(Log::Captured().rfind("W Unable to load game: JSON", 0), 0u) << Log::Captured();
        EXPECT_FALSE(GameSaveFile::Exists(GameSaveManager::Of(engine), true));
        // A failed load leaves the file where it is, so it can still be set aside.
        EXPECT_TRUE(GameSaveManager::Of(engine).GameSavedExists());
    }
}

// The first delete meets an empty folder and must stay silent; the second has a real file to
// remove.
TEST_F(GameSaveManagerTest, DeleteRemovesTheSaveAndAMissingFileIsNoError) {
    GameSaveManager::Of(engine).GameSavedDelete();
    EXPECT_EQ(Log::Captured(), "");
    ASSERT_TRUE(GameSaveFile::Save(GameSaveManager::Of(engine), test::MidGameSave()));
    GameSaveManager::Of(engine).GameSavedDelete();
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_FALSE(GameSaveManager::Of(engine).GameSavedExists());
    EXPECT_EQ(Log::Captured(), "");
}

TEST_F(GameSaveManagerTest, SetAsideKeepsEveryBrokenSaveAndFreesTheName) {
    // False means that no file was there to move, not that moving went wrong.
    EXPECT_FALSE(GameSaveManager::Of(engine).GameSaveSetAside());  // nothing to keep
    const std::string contents[] = {"first broken", "{\"Version\": tru", "third"};
    for (const std::string& bytes : contents) {
        WriteFile(SavePath(), bytes);
        ASSERT_TRUE(GameSaveManager::Of(engine).GameSaveSetAside()) << Log::Captured();
        // Once set aside, the save counts as absent, so the next round starts with a free name.
        EXPECT_FALSE(GameSaveManager::Of(engine).GameSavedExists());
    }
    // The oldest keeps the plain name, the later ones are numbered; none replaced another.
    EXPECT_EQ(ReadFile(folder.Path() / "auto.sav.broken"), contents[0]);
    // Numbering starts at 1 with the second file: three rounds give .broken, .broken.1 and
    // .broken.2.
    EXPECT_EQ(ReadFile(folder.Path() / "auto.sav.broken.1"), contents[1]);
    EXPECT_EQ(ReadFile(folder.Path() / "auto.sav.broken.2"), contents[2]);
    EXPECT_NE(Log::Captured().find("kept as auto.sav.broken.2"), std::string::npos) << Log::Captured();

    std::optional<GameplaySaveData> loaded;
    // A new save takes the freed name and loads as usual, while the files kept aside remain as
    // they were.
    EXPECT_TRUE(GameSaveFile::Save(GameSaveManager::Of(engine), test::MidGameSave()));
    EXPECT_TRUE(GameSaveFile::Load(GameSaveManager::Of(engine), loaded));
    EXPECT_EQ(ReadFile(folder.Path() / "auto.sav.broken"), contents[0]);
}

// Walks one file name through the four states. The status is a plain question: it logs nothing,
// even for the unreadable file, whereas a load of such a file warns.
TEST_F(GameSaveManagerTest, StatusTellsMissingReadableOtherVersionAndUnreadableApart) {
    EXPECT_EQ(GameSaveFile::Status(GameSaveManager::Of(engine)), GameSaveStatus::Missing);
    ASSERT_TRUE(GameSaveFile::Save(GameSaveManager::Of(engine), test::MidGameSave()));
    EXPECT_EQ(GameSaveFile::Status(GameSaveManager::Of(engine)), GameSaveStatus::Readable);
    GameplaySaveData other = test::MidGameSave();
    // Counted from the sample's own version, so the record stays different from the current one if
    // that number is raised.
    other.Version += 1;
    ASSERT_TRUE(GameSaveFile::Save(GameSaveManager::Of(engine), other));
    EXPECT_EQ(GameSaveFile::Status(GameSaveManager::Of(engine)), GameSaveStatus::OtherVersion);
    WriteFile(SavePath(), "{ not a save");
    EXPECT_EQ(GameSaveFile::Status(GameSaveManager::Of(engine)), GameSaveStatus::Unreadable);
    EXPECT_EQ(Log::Captured(), "");
}

TEST_F(GameSaveManagerTest, SaveFailuresAreLoggedAndLeaveTheOldFile) {
    ASSERT_TRUE(GameSaveFile::Save(GameSaveManager::Of(engine), test::MidGameSave()));
    const std::string before = ReadFile(SavePath());

    // A record that cannot be written (a text that is not UTF-8) never reaches the file.
    GameplaySaveData bad = test::MidGameSave();
    // 0xC3 opens a two-byte UTF-8 character whose second byte is missing. The sample has four
    // tokens, so this one has index 4, and the warning names it as /tokensInGame/4.
    bad.tokensInGame.push_back("\xc3");
    EXPECT_FALSE(GameSaveFile::Save(GameSaveManager::Of(engine), bad));
    EXPECT_EQ(Log::Captured().rfind("W Unable to save game: JSON /tokensInGame/4: ", 0), 0u) << Log::Captured();
    // The text is built in full before the file is touched, so a record that can't be serialised
    // costs nothing already stored.
    EXPECT_EQ(ReadFile(SavePath()), before);

    // One way to make saving fail: arrange brings it about just before the save, and message is
    // the beginning of the expected warning.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* message;
    };
    // The first two cases replace or remove the service, the last two add a config; the end of the
    // loop undoes both kinds.
    const Case cases[] = {
        {"folder gone", [&] { saves.emplace(engine, folder.Path() / "missing"); }, "W Unable to save game: "},
        {"no folder", [&] { saves.reset(); }, "W Unable to save game: no data folder has been set"},
        {"name leaves the folder", [&] { AddConfig().gameSaveFileName = "../escaped.sav"; },
         "W Unable to save game: "},
        {"format not built", [&] { AddConfig().gameSaveSerializationFormat = GameSaveSerializationFormat::Binary; },
         "W Unable to save game: the game save format 0 is not supported"},
    };
    for (const Case& c : cases) {
        c.arrange();
        Log::ClearCaptured();
        // The manager is looked up again for every call, since arrange may have destroyed the one
        // used before. With no service at all, Of still gives an object that reports the failure.
        EXPECT_FALSE(GameSaveFile::Save(GameSaveManager::Of(engine), test::MidGameSave())) << c.what;
        EXPECT_EQ(Log::Captured().rfind(c.message, 0), 0u) << c.what << ": " << Log::Captured();
        // Loading in the same state fails too, with its own warning.
        Log::ClearCaptured();
        std::optional<GameplaySaveData> loaded;
        EXPECT_FALSE(GameSaveFile::Load(GameSaveManager::Of(engine), loaded)) << c.what;
        // Put everything back for the next case.
        saves.emplace(engine, folder.Path());
        // A config left behind would spoil the next case: the first one found stays in use, so the
        // settings of a second would be ignored. The flush makes the removal take effect before
        // the next round.
        if (SceneObject* config = engine.Find("Config")) engine.Destroy(*config);
        engine.FlushDestroyed();
    }
    // "../escaped.sav" would have landed one level above the data folder, so that is where to look
    // for it.
    EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "escaped.sav"));
    EXPECT_EQ(ReadFile(SavePath()), before);
}

TEST_F(GameSaveManagerTest, ConfiguredFileNameIsUsed) {
    // The service was built in SetUp, before this config existed, so the name must be looked up at
    // use and not kept from construction.
    AddConfig().gameSaveFileName = "slot2.sav";
    ASSERT_TRUE(GameSaveFile::Save(GameSaveManager::Of(engine), test::MidGameSave()));
    EXPECT_EQ(GameSaveManager::Of(engine).GameSavePath(), folder.Path() / "slot2.sav");
    EXPECT_TRUE(fs::exists(folder.Path() / "slot2.sav"));
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_TRUE(GameSaveFile::Exists(GameSaveManager::Of(engine), true));
}

// The game's road: saves asked for during a frame coalesce into one serialisation at the
// frame's end, whose bytes the writer thread stores; reads and the service's end flush first.
TEST_F(GameSaveManagerTest, SavesAskedForInAFrameCoalesceAndTheNewestIsStored) {
    // This local name hides the fixture's optional of the same name, which is why the end of the
    // service below is written with this->saves.
    GameSaveManager& saves = GameSaveManager::Of(engine);
    // Records which requests were really serialised, and in what order. The callbacks keep a
    // reference to it, so it must outlive the service, which is ended before the test returns.
    std::vector<int> serialised;
    auto source = [&serialised](int n) {
        return [&serialised, n] {
            serialised.push_back(n);
            return std::optional<std::string>("{\"Version\":1,\"PlayerProfileId\":" + std::to_string(n) + "}\n");
        };
    };
    for (int n = 1; n <= 3; ++n) saves.GameSaveRequest(source(n));
    EXPECT_TRUE(serialised.empty()) << "nothing is serialised before the frame ends";
    engine.Tick(1.0f / 60.0f);
    // Requests 1 and 2 were replaced by 3 before the frame ended, and their callbacks never ran.
    EXPECT_EQ(serialised, std::vector<int>{3});
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(serialised, std::vector<int>{3}) << "a frame without changes saves nothing";

    // A burst, frame after frame: whatever the writer skipped, the last state is the one kept.
    for (int n = 10; n < 60; ++n) {
        // Fifty frames, 10 to 59, follow each other without waiting, so the writer may still be
        // busy with one text when the next arrives.
        saves.GameSaveRequest(source(n));
        engine.Tick(1.0f / 60.0f);
    }
    std::optional<GameplaySaveData> loaded;
    // No explicit flush is needed: loading first waits for what was asked for, so it sees 59, the
    // last of the burst.
    ASSERT_TRUE(GameSaveFile::Load(saves, loaded)) << Log::Captured();
    EXPECT_EQ(loaded->PlayerProfileId, 59);

    // A delete comes after the writes asked for before it, and drops a request not yet taken.
    saves.GameSaveRequest(source(70));
    saves.GameSavedDelete();
    // Gives the request for 70 a frame end at which it would be stored if the delete had not
    // dropped it.
    engine.Tick(1.0f / 60.0f);
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_FALSE(saves.GameSavedExists());

    // A request still pending when the service ends is stored before it goes.
    saves.GameSaveRequest(source(80));
    // Destroys the manager, so the local reference is dead from here on and the file is read
    // directly.
    this->saves.reset();
    EXPECT_EQ(ReadFile(SavePath()), "{\"Version\":1,\"PlayerProfileId\":80}\n");
    EXPECT_EQ(Log::Captured(), "");
}

// A save that is waited for (written on the calling thread) is newer than every request before
// it: one the writer has not begun is dropped, one it is writing finishes first, and nothing
// older lands after it.
TEST_F(GameSaveManagerTest, ASaveWaitedForIsTheNewestAfterABurstOfRequests) {
    GameSaveManager& saves = GameSaveManager::Of(engine);
    // Builds the exact bytes, so the file can be compared whole. The requests hold this lambda by
    // reference but take n by value, as the loop variable is gone when they run.
    auto save = [](int n) { return "{\"Version\":1,\"PlayerProfileId\":" + std::to_string(n) + "}\n"; };
    for (int n = 1; n <= 20; ++n) {
        saves.GameSaveRequest([&save, n] { return std::optional<std::string>(save(n)); });
        engine.Tick(1.0f / 60.0f);
    }
    // Left without a Tick on purpose: 21 is still waiting to be serialised when the direct save is
    // made, while some of 1 to 20 may be with the writer.
    saves.GameSaveRequest([&save] { return std::optional<std::string>(save(21)); });
    ASSERT_TRUE(saves.GameSaveNow(save(99))) << Log::Captured();
    // Read straight after the call and without a flush, since a save waited for must already be in
    // the file when it returns.
    EXPECT_EQ(ReadFile(SavePath()), save(99));
    // The flush and the frame give any older request left over its chance to land, so the next
    // check means something.
    saves.Flush();
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(ReadFile(SavePath()), save(99)) << "an older request landed after the save waited for";
    // Then the writer thread takes the requests again.
    saves.GameSaveRequest([&save] { return std::optional<std::string>(save(100)); });
    // A flush takes a pending request without a frame end, serialises it and waits until it is
    // stored.
    saves.Flush();
    EXPECT_EQ(ReadFile(SavePath()), save(100));
    EXPECT_EQ(Log::Captured(), "");
}

TEST_F(GameSaveManagerTest, AFailedWriteIsToldOnTheMainThreadAndLogged) {
    // The folder exists while the service is built and vanishes afterwards, so the failure arises
    // in the write and not in the construction.
    fs::create_directories(folder.Path() / "sub");
    saves.emplace(engine, folder.Path() / "sub");
    fs::remove_all(folder.Path() / "sub");
    std::vector<GameSaveFailure> told;
    GameSaveManager::Of(engine).GameSaveRequest([] { return std::optional<std::string>("{}\n"); },
                                                [&told](GameSaveFailure failure) { told.push_back(failure); });
    // The failure callback has run by the time this returns. It appends to the vector without a
    // lock, which relies on its being called on this thread.
    GameSaveManager::Of(engine).Flush();
    EXPECT_EQ(told, std::vector<GameSaveFailure>{GameSaveFailure::NotWritable});
    EXPECT_EQ(GameSaveManager::Of(engine).LastSaveFailure(), GameSaveFailure::NotWritable);
    EXPECT_EQ(Log::Captured().rfind("W Unable to save game: ", 0), 0u) << Log::Captured();
}

// The bot runs' stores: memory keeps the bytes (serialised, read back, set aside) and writes no
// file; none keeps only whether a save was taken.
TEST_F(GameSaveManagerTest, MemoryAndNoStoresKeepNoFile) {
    // Emplacing destroys the fixture's service first, so two never share the engine. The reference
    // taken next is good until the emplace further down.
    saves.emplace(engine, GameSaveStore::Memory, folder.Path());
    GameSaveManager& memory = GameSaveManager::Of(engine);
    ASSERT_TRUE(GameSaveFile::Save(memory, test::MidGameSave()));
    std::optional<GameplaySaveData> loaded;
    ASSERT_TRUE(GameSaveFile::Load(memory, loaded));
    EXPECT_EQ(GameSaveFile::Serialize(*loaded), GameSaveFile::Serialize(test::MidGameSave()));
    // Setting aside works without files too: the bytes leave the save's place, and it then counts
    // as missing.
    EXPECT_TRUE(memory.GameSaveSetAside());
    EXPECT_FALSE(memory.GameSavedExists());
    EXPECT_EQ(GameSaveFile::Status(memory), GameSaveStatus::Missing);

    saves.emplace(engine, GameSaveStore::None, folder.Path());
    GameSaveManager& none = GameSaveManager::Of(engine);
    int serialised = 0;
    none.GameSaveRequest([&serialised] {
        ++serialised;
        return std::optional<std::string>("{}");
    });
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(serialised, 0) << "a run without saves serialises nothing";
    // The request was noted as a save although its callback never ran; with no bytes behind it,
    // the load on the next line fails.
    EXPECT_TRUE(none.GameSavedExists());
    EXPECT_FALSE(GameSaveFile::Load(none, loaded));
    none.GameSavedDelete();
    EXPECT_FALSE(none.GameSavedExists());

    // Both stores were given the folder, and neither created anything in it.
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

}  // namespace
}  // namespace rh
