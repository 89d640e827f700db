/*
 * Checks a file-backed store of achievements and leaderboard scores through its public calls. Each
 * test builds a service on the fixture's temporary folder, calls Initialise, reports something,
 * then reads the lists back. Persistence is checked by making a second service on the same folder,
 * so what it returns has to come from disk. Dates come from a counter instead of the system clock,
 * which makes them predictable.
 */
#include <gtest/gtest.h>

#include "platform/gameservices/LocalGameServices.h"
#include "platform/log/Log.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/TempFolder.h"

namespace rh {
namespace {

class LocalGameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        Log::SetCapture(true);
    }
    // Log is static state shared by the whole test process, so capture and echo are put back here.
    // Clearing the captured text lets a later test compare it with an empty string.
    void TearDown() override {
        Log::SetCapture(false);
        Log::ClearCaptured();
        Log::SetEchoToStderr(true);
    }
    // The clock callback captures the fixture and counts up on each call: the first reading is
    // 2026-01-01, the second 2026-01-02. Services made in one test share the counter, so a second
    // one continues the dates.
    std::unique_ptr<LocalGameServices> Make() {
        return std::make_unique<LocalGameServices>(folder.Path(), [this] { return "2026-01-0" + std::to_string(++clock); });
    }
    test::TempFolder folder;
    int clock = 0;
};

TEST_F(LocalGameServicesTest, ReportsBeforeInitialiseAreDroppedAndWriteNothing) {
    auto services = Make();
    // Both flags start at the opposite of the expected result, so the test fails if the callback
    // is never run.
    bool answered = false, accepted = true;
    services->UnlockAchievement("qbtn6", [&](bool ok) { answered = true; accepted = ok; });
    services->ReportProgress("qbtn2", 50);
    services->ReportScore(120, "EmpireScore");
    EXPECT_TRUE(answered);
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(services->Achievements().empty());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / LocalGameServices::kFileName));
}

TEST_F(LocalGameServicesTest, ProgressAddsUpUnlocksAtHundredAndKeepsTheFirstDate) {
    auto services = Make();
    services->Initialise();
    for (int i = 0; i < 1000; ++i) services->ReportProgress("qbtn2", 0.1);  // tenths do not sum exactly
    services->ReportProgress("qbtn4", 25.0);
    services->ReportProgress("qbtn4", -5.0);  // never backwards
    services->UnlockAchievement("qbtn6", {});
    // Must stay between the two unlocks: clock still holds the last value handed out, so this
    // rebuilds the first unlock's date however often the earlier reports read the clock.
    const std::string unlockedOn = "2026-01-0" + std::to_string(clock);
    services->UnlockAchievement("qbtn6", {});

    const auto list = services->Achievements();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, "qbtn2");
    EXPECT_TRUE(list[0].unlocked);
    // A thousand additions of 0.1 give about 99.9999999999986, outside the 4 ULPs this macro
    // allows, so the service has to store 100 itself.
    EXPECT_DOUBLE_EQ(list[0].progress, 100.0);
    EXPECT_EQ(list[1].name, "qbtn4");
    EXPECT_FALSE(list[1].unlocked);
    EXPECT_DOUBLE_EQ(list[1].progress, 25.0);
    EXPECT_EQ(list[2].date, unlockedOn) << "a second unlock keeps the first date";

    // Everything is on disk and reads back in a new run.
    auto again = Make();
    again->Initialise();
    const auto read = again->Achievements();
    ASSERT_EQ(read.size(), 3u);
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].name, list[i].name);
        EXPECT_EQ(read[i].unlocked, list[i].unlocked);
        EXPECT_DOUBLE_EQ(read[i].progress, list[i].progress);
        EXPECT_EQ(read[i].date, list[i].date);
    }
}

TEST_F(LocalGameServicesTest, InMemoryStartsEmptyKeepsItsChangesAndLeavesTheFileAlone) {
    auto earlier = Make();
    earlier->Initialise();
    earlier->UnlockAchievement("qbtn6", {});
    const FileStore files(folder.Path());
    const std::string onDisk = files.ReadText(LocalGameServices::kFileName);

    auto services = Make();
    // Comes before Initialise because that is the call that would read the file.
    services->KeepInMemory();
    services->Initialise();
    EXPECT_TRUE(services->Achievements().empty()) << "the file is not read";
    services->ReportProgress("qbtn4", 100.0);
    services->ReportScore(120, "EmpireScore");
    const auto list = services->Achievements();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "qbtn4");
    EXPECT_TRUE(list[0].unlocked);
    ASSERT_EQ(services->Leaderboard("EmpireScore").size(), 1u);
    EXPECT_EQ(files.ReadText(LocalGameServices::kFileName), onDisk);
    EXPECT_EQ(Log::Captured(), "");
}

TEST_F(LocalGameServicesTest, LeaderboardKeepsDistinctScoresBestFirstWithTheirDates) {
    auto services = Make();
    services->Initialise();
    // The readings run 70 on day 01, 120 on day 02; the repeated 120 must neither add a fourth
    // entry nor move its date.
    for (std::int64_t score : {70, 120, 95, 120}) services->ReportScore(score, "EmpireScore");
    services->ReportScore(5, "Other");
    auto board = services->Leaderboard("EmpireScore");
    ASSERT_EQ(board.size(), 3u);
    EXPECT_EQ(board[0].score, 120);
    EXPECT_EQ(board[0].date, "2026-01-02") << "the date of its first report";
    EXPECT_EQ(board[1].score, 95);
    EXPECT_EQ(board[2].score, 70);
    EXPECT_TRUE(services->Leaderboard("None").empty());

    auto again = Make();
    again->Initialise();
    board = again->Leaderboard("EmpireScore");
    ASSERT_EQ(board.size(), 3u);
    EXPECT_EQ(board[0].score, 120);
    EXPECT_EQ(again->Leaderboard("Other").size(), 1u);
}

TEST_F(LocalGameServicesTest, UnreadableFileIsKeptAsideAndNeverOverwritten) {
    const FileStore files(folder.Path());
    // Three ways to be unreadable: not JSON, a name of the wrong type, and an unsupported version.
    for (const std::string text : {"not json", R"({"version": 1, "achievements": [{"name": 3}], "leaderboards": {}})",
                                   R"({"version": 99, "achievements": [], "leaderboards": {}})"}) {
        files.WriteText(LocalGameServices::kFileName, text);
        auto services = Make();
        services->Initialise();
        EXPECT_TRUE(services->IsInitialised());
        EXPECT_TRUE(services->Achievements().empty()) << text;
        ASSERT_TRUE(services->BrokenFileKeptAs().has_value()) << text;
        EXPECT_EQ(files.ReadText(*services->BrokenFileKeptAs()), text);
        services->UnlockAchievement("qbtn6", {});
        EXPECT_EQ(services->Achievements().size(), 1u);
    }
    // The passes share one folder, so the kept files pile up; this literal pins the naming scheme.
    EXPECT_TRUE(files.Exists("achievements.json.broken.2")) << "each broken file keeps its own name";
}

}  // namespace
}  // namespace rh
