// A writer killed at random moments (SIGKILL: no handlers, no flushing) must leave every file it
// was replacing holding one complete old or new content, never a mix or a truncation.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "platform/storage/FileStore.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/TempFolder.h"

namespace rh {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveName = "auto.sav";
constexpr const char* kStoreName = "kv.json";

std::size_t PartialFiles(const fs::path& folder) {
    std::size_t n = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        if (e.path().filename().string().ends_with(".partial")) ++n;
    return n;
}

// Two contents that differ everywhere and in length, so any tear or truncation shows.
std::string Content(char letter, std::size_t lines) {
    std::string text;
    for (std::size_t i = 0; i < lines; ++i) {
        text += std::to_string(i);
        text += ' ';
        text.append(60, letter);
        text += '\n';
    }
    return text;
}

struct StoreState {
    std::string tag;
    std::string blob;
    std::string other;
};

void Apply(KeyValueStore& store, const StoreState& state) {
    store.Set("tag", state.tag);
    store.Set("blob", state.blob);
    store.Set("other", state.other);
}

void Report(int pipe, char what) {
    if (::write(pipe, &what, 1) != 1) ::_exit(4);
}

// The child: rewrites both stores as fast as it can, alternating the two states, until killed.
// It starts with the state that is not on disk and reports each completed write on the pipe
// ('s' save, 'k' store), so that the parent can place kills after any number of writes whatever
// the speed of the disk.
[[noreturn]] void WriteForever(const fs::path& folder, const std::string (&saves)[2],
                               const StoreState (&states)[2], int progressPipe) {
    try {
        FileStore files(folder);
        KeyValueStore store(folder, kStoreName);
        unsigned n = files.ReadText(kSaveName) == saves[0] ? 1u : 0u;
        Report(progressPipe, 'r');
        for (;; n ^= 1u) {
            files.WriteText(kSaveName, saves[n]);
            Report(progressPipe, 's');
            Apply(store, states[n]);
            store.Flush();
            Report(progressPipe, 'k');
        }
    } catch (...) {
        ::_exit(3);
    }
}

TEST(StorageCrashSafety, KillAtAnyMomentLeavesOneCompleteState) {
    test::TempFolder folder;
    const std::string saves[2] = {Content('A', 700), Content('B', 600)};  // about 45 and 38 KiB
    const StoreState states[2] = {{"0", Content('C', 500), Content('D', 100)},
                                  {"1", Content('E', 400), Content('F', 300)}};
    FileStore files(folder.Path());
    files.WriteText(kSaveName, saves[0]);
    {
        KeyValueStore store(folder.Path(), kStoreName);
        Apply(store, states[0]);
        store.Flush();
    }

    std::mt19937 random(20240601);  // fixed: a failure can be replayed
    std::uniform_int_distribution<int> writesToWaitFor(0, 4);
    std::uniform_int_distribution<int> delayMicroseconds(0, 2000);
    constexpr int kKills = 200;
    int killedMidWrite = 0;  // kills that found a write under way: proof that the test bites
    std::size_t partialsBefore = 0;
    int seen[2] = {0, 0};    // kills after which the save held the first or the second content
    for (int kill = 0; kill < kKills; ++kill) {
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(progress[0]);
            WriteForever(folder.Path(), saves, states, progress[1]);
        }
        ::close(progress[1]);
        // The read end stays open until the child is gone: a closed pipe would end it by SIGPIPE.
        char byte = 0;
        bool started = ::read(progress[0], &byte, 1) == 1;
        for (int writes = writesToWaitFor(random); started && writes > 0; --writes) {
            started = ::read(progress[0], &byte, 1) == 1;
        }
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(progress[0]);
        ASSERT_TRUE(started) << "the writer did not start or stopped early";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself (exit status " << WEXITSTATUS(status) << ")";

        // Each write has a temporary name of its own: a kill inside one leaves one more behind.
        const std::size_t partials = PartialFiles(folder.Path());
        if (partials > partialsBefore) ++killedMidWrite;
        partialsBefore = partials;

        const std::string save = files.ReadText(kSaveName);
        ASSERT_TRUE(save == saves[0] || save == saves[1])
            << "kill " << kill << ": torn save of " << save.size() << " bytes";
        ++seen[save == saves[1] ? 1 : 0];

        KeyValueStore store(folder.Path(), kStoreName);
        ASSERT_EQ(store.Keys(), (std::vector<std::string>{"blob", "other", "tag"})) << "kill " << kill;
        const std::string tag = store.Get("tag");
        ASSERT_TRUE(tag == "0" || tag == "1") << "kill " << kill;
        const StoreState& expected = states[tag == "1" ? 1 : 0];
        ASSERT_EQ(store.Get("blob"), expected.blob) << "kill " << kill;
        ASSERT_EQ(store.Get("other"), expected.other) << "kill " << kill;
        ASSERT_FALSE(fs::exists(folder.Path() / (std::string(kStoreName) + ".broken"))) << "kill " << kill;
    }
    EXPECT_GT(killedMidWrite, 0);
    // Both contents came out: kills landed after completed writes as well as inside them.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    std::printf("kills mid-write %d, first content %d, second %d\n", killedMidWrite, seen[0], seen[1]);
}

}  // namespace
}  // namespace rh
