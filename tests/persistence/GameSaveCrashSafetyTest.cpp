// The game save written through its writer thread by a process killed at random moments
// (SIGKILL: no handlers, no flushing) during a burst of saves, several asked for in each frame:
// the save file always holds one complete state that was asked for, never a torn or mixed one.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "persistence/GameSaveManager.h"
#include "platform/scene/Engine.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/TempFolder.h"

namespace rh {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveName = "auto.sav";
constexpr int kStates = 6;

// States that differ everywhere and in length (about 30 to 45 KiB), so any tear shows.
std::string State(int n) {
    std::string text = "{\"state\":" + std::to_string(n) + ",\"lines\":[";
    const int lines = 500 + 50 * n;
    for (int i = 0; i < lines; ++i) {
        if (i > 0) text += ',';
        text += '"' + std::to_string(i) + std::string(60, static_cast<char>('A' + n)) + '"';
    }
    return text + "]}\n";
}

void Report(int pipe) {
    const char byte = 'f';
    if (::write(pipe, &byte, 1) != 1) ::_exit(4);
}

// The child: frame after frame, asks for three saves (the frame's changes) of the next states;
// the frame's end serialises the newest and the writer thread stores it meanwhile. Each frame
// ended is reported on the pipe.
[[noreturn]] void SaveForever(const fs::path& folder, const std::vector<std::string>& states, int progressPipe) {
    try {
        Engine engine;
        GameSaveManager saves{engine, folder};
        for (std::size_t n = 0;; n += 3) {
            for (std::size_t k = 0; k < 3; ++k) {
                const std::string& state = states[(n + k) % states.size()];
                saves.GameSaveRequest([&state] { return std::optional<std::string>(state); });
            }
            engine.Tick(1.0f / 60.0f);
            Report(progressPipe);
        }
    } catch (...) {
        ::_exit(3);
    }
}

TEST(GameSaveCrashSafety, KillDuringABurstOfSavesLeavesOneCompleteState) {
    test::TempFolder folder;
    std::vector<std::string> states;
    for (int n = 0; n < kStates; ++n) states.push_back(State(n));
    const std::string initial = State(kStates);
    FileStore files(folder.Path());
    files.WriteText(kSaveName, initial);

    std::mt19937 random(20261224);  // fixed: a failure can be replayed
    std::uniform_int_distribution<int> framesToWaitFor(0, 12);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    constexpr int kKills = 100;
    int changed = 0;  // kills after which the file held a state of the burst, not the first one
    for (int kill = 0; kill < kKills; ++kill) {
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(progress[0]);
            SaveForever(folder.Path(), states, progress[1]);
        }
        ::close(progress[1]);
        char byte = 0;
        bool started = ::read(progress[0], &byte, 1) == 1;
        for (int frames = framesToWaitFor(random); started && frames > 0; --frames)
            started = ::read(progress[0], &byte, 1) == 1;
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(progress[0]);
        ASSERT_TRUE(started) << "the saving process did not start or stopped early";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving process stopped by itself (exit status " << WEXITSTATUS(status) << ")";

        const std::string save = files.ReadText(kSaveName);
        bool complete = save == initial;
        for (const std::string& state : states) complete = complete || save == state;
        ASSERT_TRUE(complete) << "kill " << kill << ": torn save of " << save.size() << " bytes";
        if (save != initial) ++changed;
    }
    // The writer thread did store states of the bursts before the kills.
    EXPECT_GT(changed, kKills / 2);
}

}  // namespace
}  // namespace rh
