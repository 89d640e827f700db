/*
 * Exercises saved games whose file work runs on a worker while the answers wait for the caller's
 * side. Requests are queued in call order, and their callbacks run either in an engine frame or
 * inside Drain. The destructor completes writes still queued.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <iterator>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/storage/FolderSavedGames.h"
#include "platform/storage/TempFolder.h"

namespace rh {
namespace {

// Reads the disk directly, so the result does not depend on the class under test. A file that
// cannot be opened gives an empty text.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(FolderSavedGames, AnswersComeInOrderOnTheEnginesFrames) {
    test::TempFolder folder;
    Engine engine;
    auto& games = engine.AddSystem<FolderSavedGames>(folder.Path());
    ASSERT_TRUE(games.IsInitialized());
    std::vector<std::string> answers;
    const SavedGame game{"profile.sav"};
    games.Write(game, Bytes("one"), [&](std::string error) { answers.push_back("write1 " + error); });
    games.Write(game, Bytes("two"), [&](std::string error) { answers.push_back("write2 " + error); });
    games.Read(game, [&](std::vector<std::uint8_t> bytes, std::string error) {
        answers.push_back("read " + std::string(bytes.begin(), bytes.end()) + error);
    });
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    // Frames go on while the worker writes: the answers arrive in a frame, never in between.
    for (int frame = 0; frame < 5000 && games.Pending() > 0; ++frame) {
        const std::size_t before = answers.size();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The worker may have finished during the sleep, yet no callback may run before Tick.
        EXPECT_EQ(answers.size(), before);
        engine.Tick(1.0f / 60.0f);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"write1 ", "write2 ", "read two"}));
    EXPECT_EQ(ReadFile(folder.Path() / "profile.sav"), "two");
}

TEST(FolderSavedGames, RefusesWhatItCannotUseAndNamesTheReason) {
    test::TempFolder folder;
    FolderSavedGames none({});
    EXPECT_FALSE(none.IsInitialized());

    FolderSavedGames missing(folder.Path() / "absent");
    std::string error;
    missing.Open("profile.sav", [&](std::optional<SavedGame> game, std::string e) {
        EXPECT_FALSE(game.has_value());
        error = e;
    });
    // No engine ticks this object, so Drain is what delivers the answer; error is filled by the
    // callback before it is checked.
    missing.Drain();
    EXPECT_NE(error.find("absent"), std::string::npos) << error;

    FolderSavedGames games(folder.Path());
    games.Open("../escape", [&](std::optional<SavedGame> game, std::string e) {
        EXPECT_FALSE(game.has_value());
        error = e;
    });
    games.Drain();
    EXPECT_NE(error.find("path separator"), std::string::npos) << error;
}

TEST(FolderSavedGames, DestructionFinishesTheWritesAsked) {
    test::TempFolder folder;
    {
        // The inner scope runs the destructor before the file is read. Twenty queued writes to one
        // name must end with the last, "19".
        FolderSavedGames games(folder.Path());
        for (int i = 0; i < 20; ++i) games.Write(SavedGame{"profile.sav"}, Bytes(std::to_string(i)), [](std::string) {});
    }
    EXPECT_EQ(ReadFile(folder.Path() / "profile.sav"), "19");
}

}  // namespace
}  // namespace rh
