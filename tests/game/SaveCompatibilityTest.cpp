#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/EmpireController.h"
#include "game/GamePlayController.h"
#include "game/ShippedGameLoader.h"
#include "game/bot/RandomBot.h"
#include "game/GameSaveFile.h"
#include "persistence/GameSaveManager.h"
#include "platform/app/StandardSystems.h"
#include "platform/storage/JsonRecordSerializer.h"
#include "platform/storage/TempFolder.h"

namespace rh {
namespace {

// A save written by an earlier build of the game in the middle of its third round: the empire
// is expanding with a construction, a building and a harvest on the command stack. Every
// later build must resume it and play on.
std::string ReadFixture() {
    std::ifstream in(std::filesystem::path(ROLLHAVEN_TEST_DATA) / "saves" / "round3-expanding.sav", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class SaveCompatibility : public ::testing::Test {
protected:
    void SetUp() override {
        // The save is in place before the menu is built, as when the app starts.
        fixture = ReadFixture();
        ASSERT_FALSE(fixture.empty());
        std::ofstream(folder.Path() / "auto.sav", std::ios::binary) << fixture;
        saves.emplace(engine, folder.Path());
        StandardSystems::AddTo(engine);
        const ContentFaults faults = test::LoadShippedGame(registry, content, engine);
        ASSERT_TRUE(faults.empty()) << faults.front().ToString();
        GamePlayController::Instance(engine)->instantRollEnabled = true;
    }

    ComponentRegistry registry;
    ContentLoader content{registry};
    Engine engine;
    test::TempFolder folder;
    std::optional<GameSaveManager> saves;
    std::string fixture;
};

TEST_F(SaveCompatibility, EarlierSaveResumesIntoTheSameStateAndSavesBackEqual) {
    GamePlayController* game = GamePlayController::Instance(engine);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->GameResume());
    EmpireController* empire = GamePlayController::Empire(engine);
    ASSERT_NE(empire, nullptr);
    EXPECT_EQ(empire->Stage(), EmpireStage::EmpireExpanding);
    EXPECT_EQ(game->Round(), 2);
    EXPECT_TRUE(empire->Commands().IsUndoPossible());
    // Nothing of the stored game is lost or changed by reading it in and writing it out: the
    // save written now holds the fixture's very tree, only laid out compactly.
    const std::string saved = GameSaveFile::Serialize(game->GenerateSaveData());
    EXPECT_EQ(JsonRecordSerializer::Parse(saved), JsonRecordSerializer::Parse(fixture));
    EXPECT_LT(saved.size(), fixture.size() * 2 / 3) << "written without indentation";
}

TEST_F(SaveCompatibility, EarlierSavePlaysOnToTheSummary) {
    BotOptions options;
    options.seed = 13;
    options.resume = true;
    const auto results = RandomBot(engine).Run(options);
    ASSERT_EQ(results.size(), 1u);
    const std::string line = RandomBot::FormatGame(1, results[0]);
    EXPECT_TRUE(results[0].finished) << line;
    EXPECT_FALSE(results[0].stopped) << line;
    EXPECT_EQ(results[0].rounds, 8) << line;
    EXPECT_GT(results[0].score, 0) << line;
}

}  // namespace
}  // namespace rh
