/*
 * Checks what the store keeps across flushes, reopened folders, unreadable files and failed
 * writes. A second store opened on the same folder shows what really reached the disk, since the
 * first one also answers from changes it has not flushed. The fixture sends the log to a capture
 * buffer, so tests can assert that a warning was written or that the log stayed empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/log/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/StorageError.h"
#include "platform/storage/TempFolder.h"

namespace rh {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends and odd bytes as they are, so the result can be compared byte for
// byte. A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    // The log is set through static calls and outlives the fixture, so TearDown has to undo each
    // switch for the tests that run later.
    void SetUp() override {
        Log::SetEchoToStderr(false);
        Log::SetCapture(true);
        Log::ClearCaptured();
    }
    void TearDown() override {
        Log::SetCapture(false);
        Log::ClearCaptured();
        Log::SetEchoToStderr(true);
    }
    // GoogleTest builds a new fixture for each test, so no test sees another's files.
    test::TempFolder folder_;
};

TEST_F(KeyValueStoreTest, KeepsEntriesAcrossReopenOnlyAfterFlush) {
    {
        KeyValueStore store(folder_.Path());
        EXPECT_TRUE(store.Keys().empty());
        EXPECT_EQ(store.Get("__Settings", "none"), "none");
        store.Set("__Settings", "<SettingsData>\n  <Version>1</Version>\n</SettingsData>\n");
        store.Set("__SavedProfiles", "a\nb\n");
        store.Set("name", "Caf\xC3\xA9 \"quoted\" \\ \t");
        store.Set("empty", "");
        store.Set("gone", "x");
        EXPECT_TRUE(store.Delete("gone"));
        EXPECT_FALSE(store.Delete("gone"));
        EXPECT_TRUE(store.Dirty());
        store.Flush();
        EXPECT_FALSE(store.Dirty());
        // The store is destroyed with this change pending; the reopened store must not have it, so
        // destruction does not flush.
        store.Set("unflushed", "lost on purpose");
    }
    KeyValueStore store(folder_.Path());
    // Keys come back in byte order, not in the order they were set: '_' sorts before the
    // lower-case letters.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"__SavedProfiles", "__Settings", "empty", "name"}));
    EXPECT_EQ(store.Get("__Settings"), "<SettingsData>\n  <Version>1</Version>\n</SettingsData>\n");
    EXPECT_EQ(store.Get("__SavedProfiles"), "a\nb\n");
    EXPECT_EQ(store.Get("name"), "Caf\xC3\xA9 \"quoted\" \\ \t");
    EXPECT_TRUE(store.Has("empty"));
    // A stored empty text counts as present, so the fallback is not used.
    EXPECT_EQ(store.Get("empty", "fallback"), "");
    EXPECT_FALSE(store.Has("unflushed"));
    EXPECT_FALSE(store.Has("gone"));
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(KeyValueStoreTest, RefusesTextsThatAreNotUtf8) {
    KeyValueStore store(folder_.Path());
    // C3 opens a two-byte sequence that never ends, and FF below occurs nowhere in UTF-8. A
    // refused Set must leave neither an entry nor the dirty mark.
    EXPECT_THROW(store.Set("k", "\xC3"), std::invalid_argument);
    EXPECT_THROW(store.Set("\xFF", "v"), std::invalid_argument);
    EXPECT_THROW(store.Set("k", "\xED\xA0\x80"), std::invalid_argument);  // a surrogate
    EXPECT_FALSE(store.Has("k"));
    EXPECT_FALSE(store.Dirty());
}

TEST_F(KeyValueStoreTest, ABrokenFileIsKeptAsideAndTheStoreStartsEmpty) {
    const fs::path file = folder_.Path() / KeyValueStore::kDefaultFileName;
    // In turn: an unclosed object, a list at the top, a number as value, plain garbage and an
    // empty file.
    const std::string brokenTexts[] = {"{\"a\": \"b\"", "[1, 2]", "{\"a\": 3}", "garbage \xFF", ""};
    int round = 0;
    for (const std::string& broken : brokenTexts) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the store opens. It also overwrites the good file of the round before.
        std::ofstream(file, std::ios::binary) << broken;
        Log::ClearCaptured();
        KeyValueStore store(folder_.Path());
        EXPECT_TRUE(store.Keys().empty()) << broken;
        // Earlier copies are not overwritten: round 0 expects ".broken", round 1 ".broken.2",
        // round 4 ".broken.5".
        const std::string aside = KeyValueStore::kDefaultFileName + std::string(".broken") +
                                  (round == 0 ? "" : "." + std::to_string(round + 1));
        EXPECT_EQ(ReadFile(folder_.Path() / aside), broken) << aside;
        EXPECT_NE(Log::Captured().find("W Key-value store '" + file.string() + "' is broken"),
                  std::string::npos)
            << Log::Captured();
        EXPECT_NE(Log::Captured().find(aside), std::string::npos) << Log::Captured();

        // The store works on: a new state is written and read back.
        store.Set("after", "ok");
        store.Flush();
        EXPECT_EQ(KeyValueStore(folder_.Path()).Get("after"), "ok");
        ++round;
    }
}

TEST_F(KeyValueStoreTest, AFailedFlushKeepsTheChangesPending) {
    const fs::path sub = folder_.Path() / "sub";
    fs::create_directory(sub);
    KeyValueStore store(sub, "kv.json");
    store.Set("k", "v");
    // This remove takes only an empty folder, so it must come before any successful flush.
    fs::remove(sub);  // the folder vanishes under the store
    EXPECT_THROW(store.Flush(), StorageError);
    EXPECT_TRUE(store.Dirty());
    fs::create_directory(sub);
    // The same store writes the entry without a second Set, because the failed flush left it
    // pending.
    store.Flush();
    EXPECT_EQ(KeyValueStore(sub, "kv.json").Get("k"), "v");
}

}  // namespace
}  // namespace rh
