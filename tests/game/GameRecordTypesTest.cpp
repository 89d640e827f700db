#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/GameRecordTypes.h"
#include "game/GameSaveFile.h"
#include "persistence/GameSaveManager.h"
#include "platform/storage/RecordTypes.h"

namespace rh {
namespace {

// The fuzz target's seeds taken from real games (the bot stopped at each stage of a round,
// with every kind of command it gives on the stack) read through the game's one list of
// record kinds, as the fuzz target and the game save read them, and write back unchanged.
TEST(GameRecordTypes, RealSavesOfEveryStageReadAndWriteBack) {
    const std::filesystem::path corpus =
        std::filesystem::path(ROLLHAVEN_TEST_DATA) / ".." / ".." / "fuzz" / "corpus" / "fuzz_game_save";
    const RecordTypes& types = GameRecordTypes();
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("round", 0) != 0) continue;  // the hand-made seeds are not all valid
        SCOPED_TRACE(name);
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string written;
        ASSERT_NO_THROW(written = GameSaveFile::Serialize(GameSaveFile::Deserialize(bytes, types), types));
        EXPECT_EQ(GameSaveFile::Serialize(GameSaveFile::Deserialize(written, types), types), written);
        ++read;
    }
    EXPECT_GE(read, 8);
}

}  // namespace
}  // namespace rh
