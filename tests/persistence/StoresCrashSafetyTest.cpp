// The profile file and the key-value store (named records, the settings entry) written by a
// process killed at random moments (SIGKILL: no handlers, no flushing): after each kill the
// profile reads as one complete old or new profile, and the store holds one consistent state,
// its record, version and settings from the same write, never a torn or mixed one.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>

#include "persistence/AppSettings.h"
#include "persistence/PersistentStores.h"
#include "platform/log/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/TempFolder.h"

namespace rh {
namespace {

namespace fs = std::filesystem;

// Two profiles that differ in every field and in length (the progress lists).
ProfileData Version(int n) {
    ProfileData data;
    data.Nick = n == 0 ? "First" : "Second profile, longer";
    data.Stars = 10 + n;
    data.GamesPlayed = 100 + n;
    data.GamesWon = 50 + n;
    data.GlobalScore = 1000 + n;
    data.progressInfo.resize(n == 0 ? 40 : 25);
    for (std::size_t i = 0; i < data.progressInfo.size(); ++i) {
        data.progressInfo[i].ResetToDefault(static_cast<std::int32_t>(i));
        data.progressInfo[i].HighScore = static_cast<std::int32_t>(i) * (n + 2);
        if ((i + n) % 2 == 0) data.progressInfo[i].AllBuldingsUnlock();
    }
    return data;
}

void Report(int pipe, char what) {
    if (::write(pipe, &what, 1) != 1) ::_exit(4);
}

// The child: rewrites the profile, then a named record with its version and the settings, in
// the alternate state each time, reporting each write ('p' profile, 'k' store), until killed.
[[noreturn]] void WriteForever(const fs::path& folder, int progressPipe) {
    try {
        Log::SetEchoToStderr(false);
        KeyValueStore store(folder);
        PersistentStores stores(folder, store);
        AppSettings settings(&store);
        std::optional<ProfileData> current;
        stores.ProfileLocalLoad(current);
        int n = current && *current == Version(0) ? 1 : 0;
        Report(progressPipe, 'r');
        for (;; n ^= 1) {
            if (!stores.ProfileSave(Version(n), true)) ::_exit(5);
            Report(progressPipe, 'p');
            settings.Current.SoundLevel = n == 0 ? 0.25f : 0.5f;
            store.Set(settings.Configuration().key, XmlRecordSerializer::ToXml(settings.Current));
            if (!stores.Write(Version(n), "Profiles", "Slot", 1 + n)) ::_exit(6);
            Report(progressPipe, 'k');
        }
    } catch (...) {
        ::_exit(3);
    }
}

TEST(StoresCrashSafety, KilledWritesLeaveOneCompleteProfileAndStore) {
    test::TempFolder folder;
    {
        KeyValueStore store(folder.Path());
        PersistentStores stores(folder.Path(), store);
        ASSERT_TRUE(stores.ProfileSave(Version(0), true));
        AppSettings settings(&store);
        settings.Current.SoundLevel = 0.25f;
        store.Set(settings.Configuration().key, XmlRecordSerializer::ToXml(settings.Current));
        ASSERT_TRUE(stores.Write(Version(0), "Profiles", "Slot", 1));
    }

    std::mt19937 random(20261224);  // fixed: a failure can be replayed
    std::uniform_int_distribution<int> writesToWaitFor(0, 4);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    constexpr int kKills = 200;
    int profiles[2] = {0, 0};  // kills after which the profile held the first or second version
    int records[2] = {0, 0};
    for (int kill = 0; kill < kKills; ++kill) {
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(progress[0]);
            WriteForever(folder.Path(), progress[1]);
        }
        ::close(progress[1]);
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

        KeyValueStore store(folder.Path());
        PersistentStores stores(folder.Path(), store);
        std::optional<ProfileData> profile;
        ASSERT_TRUE(stores.ProfileLocalLoad(profile)) << "kill " << kill << ": the profile does not read";
        ASSERT_TRUE(*profile == Version(0) || *profile == Version(1)) << "kill " << kill;
        ++profiles[*profile == Version(1) ? 1 : 0];

        ProfileData record;
        ASSERT_TRUE(stores.Read(record, "Profiles", "Slot")) << "kill " << kill;
        const int n = record == Version(1) ? 1 : 0;
        ASSERT_EQ(record, Version(n)) << "kill " << kill;
        ASSERT_EQ(stores.VersionCheck("Profiles", "Slot"), 1 + n) << "kill " << kill << ": record and version torn apart";
        AppSettings settings(&store);
        ASSERT_TRUE(settings.Load()) << "kill " << kill;
        ASSERT_FLOAT_EQ(settings.Current.SoundLevel, n == 0 ? 0.25f : 0.5f) << "kill " << kill;
        ASSERT_FALSE(fs::exists(folder.Path() / "prefs.json.broken")) << "kill " << kill;
        ++records[n];
    }
    // Both versions came out of both files: kills landed between and inside writes.
    EXPECT_GT(profiles[0], 0);
    EXPECT_GT(profiles[1], 0);
    EXPECT_GT(records[0], 0);
    EXPECT_GT(records[1], 0);
    std::printf("profile first %d second %d; store first %d second %d\n", profiles[0], profiles[1], records[0],
                records[1]);
}

}  // namespace
}  // namespace rh
