#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/EmpireController.h"
#include "game/GamePlayController.h"
#include "game/ShippedGameLoader.h"
#include "game/bot/RandomBot.h"
#include "sheet/EmpireElement.h"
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

    /// The local position of every sheet element of the game, in the tree's order.
    std::vector<Vec3> ElementPositions() const {
        std::vector<Vec3> out;
        for (const EmpireElement* e : engine.FindObjectsOfType<EmpireElement>(true)) out.push_back(e->Object().localPosition);
        return out;
    }

    /// The tree with every "Position" member taken out. With `check`, the tree at the same place
    /// in another document: each position kept must be the one there (counted in kept), and
    /// each one that is there and not here is counted in dropped.
    static JsonRecordSerializer::Json WithoutPositions(const JsonRecordSerializer::Json& tree,
                                                      const JsonRecordSerializer::Json* check, std::size_t& kept,
                                                      std::size_t& dropped) {
        using Json = JsonRecordSerializer::Json;
        if (tree.is_array()) {
            Json out = Json::array();
            for (std::size_t i = 0; i < tree.size(); ++i) {
                const Json* other = check && check->is_array() && i < check->size() ? &(*check)[i] : nullptr;
                out.push_back(WithoutPositions(tree[i], other, kept, dropped));
            }
            return out;
        }
        if (!tree.is_object()) return tree;
        Json out = Json::object();
        for (auto it = tree.begin(); it != tree.end(); ++it) {
            const Json* other = check && check->is_object() && check->contains(it.key()) ? &check->at(it.key()) : nullptr;
            if (it.key() == "Position" && check) {
                ++kept;
                EXPECT_TRUE(other && *other == it.value()) << "a kept position changed: " << it.value().dump();
                continue;
            }
            if (it.key() == "Position") continue;
            out[it.key()] = WithoutPositions(it.value(), other, kept, dropped);
        }
        if (check && check->is_object() && check->contains("Position") && !tree.contains("Position")) ++dropped;
        return out;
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
    // save written now holds the fixture's very tree, laid out compactly and without the
    // positions that the templates give (those it keeps are the fixture's).
    const std::string saved = GameSaveFile::Serialize(game->GenerateSaveData());
    const auto savedTree = JsonRecordSerializer::Parse(saved);
    const auto fixtureTree = JsonRecordSerializer::Parse(fixture);
    std::size_t kept = 0, dropped = 0, unused = 0;
    EXPECT_EQ(WithoutPositions(savedTree, &fixtureTree, kept, dropped),
              WithoutPositions(fixtureTree, nullptr, unused, unused));
    EXPECT_GT(dropped, 90u) << "the positions of template-made elements are left out";
    EXPECT_LT(kept, dropped / 2) << "kept: elements placed by their sheet's grid, and blueprint segments";
    EXPECT_LT(saved.size(), fixture.size() / 2) << "written without indentation and template positions";

    // Resumed from the new save, every sheet element stands where the fixture put it, and the
    // save written then is the same again.
    const std::vector<Vec3> placed = ElementPositions();
    ASSERT_TRUE(saves->GameSaveNow(saved));
    game->GameExit(false);
    for (int i = 0; i < 120; ++i) engine.Tick(1.0f / 60.0f);
    ASSERT_TRUE(game->GameResume());
    EXPECT_EQ(ElementPositions(), placed);
    EXPECT_EQ(GameSaveFile::Serialize(game->GenerateSaveData()), saved);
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
