#include "persistence/GameSaveManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "persistence/GameSaveFixture.h"
#include "persistence/SampleGameSave.h"
#include "platform/storage/JsonRecordSerializer.h"

namespace rh {
namespace {

namespace fs = std::filesystem;
using test::GameSaveFixture;

using GameSaveManagerTest = GameSaveFixture;

TEST_F(GameSaveManagerTest, FullSaveRoundTripsWithBothDieKinds) {
    const GameplaySaveData original = test::MidGameSave();
    ASSERT_TRUE(GameSaveManager::GameSave(original)) << Log::Captured();
    ASSERT_TRUE(fs::exists(SavePath()));

    std::optional<GameplaySaveData> loaded;
    ASSERT_TRUE(GameSaveManager::GameLoad(loaded)) << Log::Captured();
    ASSERT_TRUE(loaded.has_value());
    // Equal trees write equal text.
    EXPECT_EQ(GameSaveManager::Serialize(*loaded), GameSaveManager::Serialize(original));
    EXPECT_EQ(GameSaveManager::Serialize(*loaded), ReadFile(SavePath()));

    // The roller's mixed list comes back as the same kinds in the same order.
    const auto& dice = loaded->DiceRollerData.Dice;
    ASSERT_EQ(dice.size(), 3u);
    EXPECT_EQ(dice[0]->GetDiceType(), DiceType::Resource);
    EXPECT_EQ(dice[1]->GetDiceType(), DiceType::Resource);
    EXPECT_EQ(dice[2]->GetDiceType(), DiceType::Worker);
    EXPECT_EQ(dice[1]->RolledFace, 4);
    EXPECT_EQ(dice[2]->RolledFace, 3);
    EXPECT_EQ(loaded->EmpireData.TreasuryData, original.EmpireData.TreasuryData);
    EXPECT_EQ(loaded->EmpireData.randomizedTokens, original.EmpireData.randomizedTokens);
    EXPECT_EQ(Log::Captured(), "");
}

TEST_F(GameSaveManagerTest, VillageAndItsCommandsRoundTrip) {
    const GameplaySaveData original = test::MidGameSave();
    const std::string text = GameSaveManager::Serialize(original);
    const GameplaySaveData read = GameSaveManager::Deserialize(text);
    EXPECT_EQ(GameSaveManager::Serialize(read), text);
    const auto& buildings = read.EmpireData.VillageData.Buildings;
    ASSERT_EQ(buildings.size(), 2u);
    ASSERT_TRUE(buildings[0].Storage.has_value());
    EXPECT_FALSE(buildings[1].Storage.has_value()) << "a building without storage writes none";
    EXPECT_EQ(buildings[0].Storage->Boxes[0].InnerBoxes[1].ResourceDisplaysData.size(), 2u);
    EXPECT_EQ(buildings[0].Boxes[1].ID, 6);
    const auto& commands = read.EmpireData.CommandsManagerData.Commands;
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_NE(dynamic_cast<const CommandBuild*>(commands[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<const CommandBuildingStorageSpend*>(commands[1].get()), nullptr);
    EXPECT_EQ(commands[1]->elementId, 1);
    const auto json = JsonRecordSerializer::Parse(text);
    EXPECT_FALSE(json["EmpireData"]["VillageData"]["Buildings"][1].contains("Storage"));
}

TEST_F(GameSaveManagerTest, WritesTheStoredNamesOfTheFormat) {
    ASSERT_TRUE(GameSaveManager::GameSave(test::MidGameSave()));
    const auto json = JsonRecordSerializer::Parse(ReadFile(SavePath()));
    std::string rootKeys;
    for (auto member = json.begin(); member != json.end(); ++member) rootKeys += member.key() + " ";
    EXPECT_EQ(rootKeys, "Version PlayerProfileId EmpireData GameControlData GameTutirialData DiceRollerData "
                        "tokensInGame ");
    EXPECT_EQ(json["Version"], 1);
    EXPECT_EQ(json["DiceRollerData"]["Dice"][2]["$type"], "DiceWorker");
    EXPECT_EQ(json["DiceRollerData"]["Stage"], 2);
    EXPECT_EQ(json["EmpireData"]["Stage"], 8);
    EXPECT_EQ(json["EmpireData"]["TreasuryData"]["Resources"].dump(), R"({"Wood":3,"Stone":0,"Gold":2,"Fish":5})");
    EXPECT_EQ(json["GameTutirialData"]["currentStep"], 11);

    // A game with no re-draw yet leaves the re-drawn tokens out.
    GameplaySaveData fresh = GameplaySaveData::Create();
    ASSERT_TRUE(GameSaveManager::GameSave(fresh));
    EXPECT_FALSE(JsonRecordSerializer::Parse(ReadFile(SavePath()))["EmpireData"].contains("randomizedTokens"));
    std::optional<GameplaySaveData> loaded;
    ASSERT_TRUE(GameSaveManager::GameLoad(loaded));
    EXPECT_FALSE(loaded->EmpireData.randomizedTokens.has_value());
}

TEST_F(GameSaveManagerTest, MissingFileLoadsNothingAndLogsNothing) {
    std::optional<GameplaySaveData> loaded = GameplaySaveData::Create();
    EXPECT_FALSE(GameSaveManager::GameLoad(loaded));
    EXPECT_FALSE(loaded.has_value());
    EXPECT_FALSE(GameSaveManager::GameSavedExists(false));
    EXPECT_FALSE(GameSaveManager::GameSavedExists(true));
    EXPECT_EQ(Log::Captured(), "");
}

TEST_F(GameSaveManagerTest, OtherVersionIsHandedOutButDoesNotLoad) {
    ASSERT_TRUE(GameSaveManager::GameSave(test::MidGameSave()));  // version 1, the default
    AddConfig().gameSaveFileVersion = 2;

    std::optional<GameplaySaveData> loaded;
    EXPECT_FALSE(GameSaveManager::GameLoad(loaded));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Version, 1);
    EXPECT_EQ(loaded->PlayerProfileId, 3);
    EXPECT_TRUE(GameSaveManager::GameSavedExists(false));
    EXPECT_FALSE(GameSaveManager::GameSavedExists(true));
    EXPECT_EQ(Log::Captured(), "");

    // A file without any version is never taken for the current one.
    WriteFile(SavePath(), "{}");
    AddConfig();  // a second config changes nothing: the first found stays in use
    EXPECT_FALSE(GameSaveManager::GameLoad(loaded));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Version, 0);
}

TEST_F(GameSaveManagerTest, BrokenFileLogsAndFailsWithoutCrashing) {
    const std::string valid = GameSaveManager::Serialize(test::MidGameSave());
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
        EXPECT_FALSE(GameSaveManager::GameLoad(loaded)) << bytes.substr(0, 80);
        EXPECT_FALSE(loaded.has_value());
        EXPECT_EQ(Log::Captured().rfind("W Unable to load game: JSON", 0), 0u) << Log::Captured();
        EXPECT_FALSE(GameSaveManager::GameSavedExists(true));
        EXPECT_TRUE(GameSaveManager::GameSavedExists(false));
    }
}

TEST_F(GameSaveManagerTest, DeleteRemovesTheSaveAndAMissingFileIsNoError) {
    GameSaveManager::GameSavedDelete();
    EXPECT_EQ(Log::Captured(), "");
    ASSERT_TRUE(GameSaveManager::GameSave(test::MidGameSave()));
    GameSaveManager::GameSavedDelete();
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_FALSE(GameSaveManager::GameSavedExists(false));
    EXPECT_EQ(Log::Captured(), "");
}

TEST_F(GameSaveManagerTest, SetAsideKeepsEveryBrokenSaveAndFreesTheName) {
    EXPECT_FALSE(GameSaveManager::GameSaveSetAside());  // nothing to keep
    const std::string contents[] = {"first broken", "{\"Version\": tru", "third"};
    for (const std::string& bytes : contents) {
        WriteFile(SavePath(), bytes);
        ASSERT_TRUE(GameSaveManager::GameSaveSetAside()) << Log::Captured();
        EXPECT_FALSE(GameSaveManager::GameSavedExists(false));
    }
    // The oldest keeps the plain name, the later ones are numbered; none replaced another.
    EXPECT_EQ(ReadFile(folder.Path() / "auto.sav.broken"), contents[0]);
    EXPECT_EQ(ReadFile(folder.Path() / "auto.sav.broken.1"), contents[1]);
    EXPECT_EQ(ReadFile(folder.Path() / "auto.sav.broken.2"), contents[2]);
    EXPECT_NE(Log::Captured().find("kept as auto.sav.broken.2"), std::string::npos) << Log::Captured();

    std::optional<GameplaySaveData> loaded;
    EXPECT_TRUE(GameSaveManager::GameSave(test::MidGameSave()));
    EXPECT_TRUE(GameSaveManager::GameLoad(loaded));
    EXPECT_EQ(ReadFile(folder.Path() / "auto.sav.broken"), contents[0]);
}

TEST_F(GameSaveManagerTest, StatusTellsMissingReadableOtherVersionAndUnreadableApart) {
    EXPECT_EQ(GameSaveManager::GameSavedStatus(), GameSaveStatus::Missing);
    ASSERT_TRUE(GameSaveManager::GameSave(test::MidGameSave()));
    EXPECT_EQ(GameSaveManager::GameSavedStatus(), GameSaveStatus::Readable);
    GameplaySaveData other = test::MidGameSave();
    other.Version += 1;
    ASSERT_TRUE(GameSaveManager::GameSave(other));
    EXPECT_EQ(GameSaveManager::GameSavedStatus(), GameSaveStatus::OtherVersion);
    WriteFile(SavePath(), "{ not a save");
    EXPECT_EQ(GameSaveManager::GameSavedStatus(), GameSaveStatus::Unreadable);
    EXPECT_EQ(Log::Captured(), "");
}

TEST_F(GameSaveManagerTest, SaveFailuresAreLoggedAndLeaveTheOldFile) {
    ASSERT_TRUE(GameSaveManager::GameSave(test::MidGameSave()));
    const std::string before = ReadFile(SavePath());

    // A record that cannot be written (a text that is not UTF-8) never reaches the file.
    GameplaySaveData bad = test::MidGameSave();
    bad.tokensInGame.push_back("\xc3");
    EXPECT_FALSE(GameSaveManager::GameSave(bad));
    EXPECT_EQ(Log::Captured().rfind("W Unable to save game: JSON /tokensInGame/4: ", 0), 0u) << Log::Captured();
    EXPECT_EQ(ReadFile(SavePath()), before);

    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* message;
    };
    const Case cases[] = {
        {"folder gone", [&] { GameSaveManager::SetDataFolder(folder.Path() / "missing"); }, "W Unable to save game: "},
        {"no folder", [] { GameSaveManager::SetDataFolder({}); }, "W Unable to save game: no data folder has been set"},
        {"name leaves the folder", [&] { AddConfig().gameSaveFileName = "../escaped.sav"; },
         "W Unable to save game: "},
        {"format not built", [&] { AddConfig().gameSaveSerializationFormat = GameSaveSerializationFormat::Binary; },
         "W Unable to save game: the game save format 0 is not supported"},
    };
    for (const Case& c : cases) {
        c.arrange();
        Log::ClearCaptured();
        EXPECT_FALSE(GameSaveManager::GameSave(test::MidGameSave())) << c.what;
        EXPECT_EQ(Log::Captured().rfind(c.message, 0), 0u) << c.what << ": " << Log::Captured();
        // Loading in the same state fails too, with its own warning.
        Log::ClearCaptured();
        std::optional<GameplaySaveData> loaded;
        EXPECT_FALSE(GameSaveManager::GameLoad(loaded)) << c.what;
        // Put everything back for the next case.
        GameSaveManager::SetDataFolder(folder.Path());
        if (SceneObject* config = engine.Find("Config")) engine.Destroy(*config);
        engine.FlushDestroyed();
    }
    EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "escaped.sav"));
    EXPECT_EQ(ReadFile(SavePath()), before);
}

TEST_F(GameSaveManagerTest, ConfiguredFileNameIsUsed) {
    AddConfig().gameSaveFileName = "slot2.sav";
    ASSERT_TRUE(GameSaveManager::GameSave(test::MidGameSave()));
    EXPECT_EQ(GameSaveManager::GameSavePath(), folder.Path() / "slot2.sav");
    EXPECT_TRUE(fs::exists(folder.Path() / "slot2.sav"));
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_TRUE(GameSaveManager::GameSavedExists(true));
}

}  // namespace
}  // namespace rh
