#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/storage/FileStore.h"

namespace rh {

class Engine;
class RecordTypes;

/// What the save file holds, as far as reading it tells.
enum class GameSaveStatus {
    Missing,       // no save file
    Readable,      // a save of this version that reads (the game may still refuse its content)
    OtherVersion,  // a save that reads but was written by another version
    Unreadable,    // a file that does not read as a save
};

/// Why the last save failed, in the terms a player is told.
enum class GameSaveFailure {
    None,         // the last save succeeded (or none was tried)
    DiskFull,     // no space (or quota) left
    NotWritable,  // the data folder is read-only, not a folder, gone, or not ours to write
    Other,        // anything else (the log has the details)
};

/// Where a game's save is kept.
enum class GameSaveStore {
    Disk,    // the file in the data folder, replaced atomically by a writer thread
    Memory,  // bytes held by the service (bot runs): every save still serialised, and read back on resume
    None,    // nothing kept (simulation runs): only whether a game would have a save is tracked
};

/// The one place where a running game meets storage: the game save of its data folder.
///
/// One per game: the app (or a test) makes it for its engine, and it is provided in that
/// engine's services while it lives; the game finds it with Of. The service knows a save only
/// as its stored bytes: the game serialises its own record (game/GameSaveFile).
///
/// Saving off the frame: the game asks for a save with GameSaveRequest whenever its state
/// changes; requests of one frame coalesce, and at the frame's end (a Late system the service
/// adds to its engine) the newest request is serialised once, on the main thread. The bytes go
/// to a writer thread that writes, fsyncs and renames them into place; while it works, newer
/// bytes replace older ones not yet begun, so it always writes the newest state, one write
/// after another. Flush waits for all of that; it is done before every read of the save
/// (resume, status, set aside), by the destructor (before the app exits), and by the app when
/// it goes to the background. A kill at any moment leaves the previous save or a newer one.
///
/// Failures never throw: they return false (or nothing) and write one warning to the log
/// (on the main thread), starting with a fixed text followed by the error's text.
class GameSaveManager {
public:
    /// Serialises the game's state when the frame ends; nothing when there is no game to save
    /// any more. May throw (a record that cannot be written): the save fails and says so.
    using Source = std::function<std::optional<std::string>()>;
    /// Told on the main thread when a requested save failed.
    using FailureHandler = std::function<void(GameSaveFailure)>;

    /// The save service of the engine's game, keeping the save in folder (an empty path: no
    /// folder, every operation fails and says so in the log).
    GameSaveManager(Engine& engine, std::filesystem::path folder);
    /// The same with another store; a memory or no store needs no folder.
    GameSaveManager(Engine& engine, GameSaveStore store, std::filesystem::path folder = {});
    GameSaveManager(const GameSaveManager&) = delete;
    GameSaveManager& operator=(const GameSaveManager&) = delete;
    /// Flushes, then stops the writer.
    ~GameSaveManager();

    /// The engine's save service; without one, a service with no folder.
    static GameSaveManager& Of(Engine& engine);

    GameSaveStore Store() const { return store_; }
    const std::filesystem::path& DataFolder() const { return folder_; }
    /// The data folder joined with the configured file name.
    std::filesystem::path GameSavePath() const;
    /// The save version this build writes (the engine's AppConfig).
    std::int32_t SaveVersion() const;

    /// Asks for a save at the end of this frame; a later request replaces it. onFailure (may
    /// be empty) is told if that save fails.
    void GameSaveRequest(Source source, FailureHandler onFailure = {});
    /// Replaces the save with bytes and waits until they are stored (tools, tests). False and
    /// "Unable to save game: ..." on failure.
    bool GameSaveNow(std::string bytes);
    /// Why the last save failed; None after one that succeeded.
    GameSaveFailure LastSaveFailure() const { return lastFailure_; }

    /// Serialises the frame's pending request and hands it to the writer (the frame's end).
    void FrameEnd();
    /// FrameEnd, then waits until the writer has stored everything handed to it.
    void Flush();

    /// The stored bytes (after a flush); nothing when there is no save, without a log line.
    /// Throws StorageError (or another std::exception) when the save cannot be read.
    std::optional<std::string> GameLoadBytes();

    /// Removes the save (and drops a pending request); a missing file is no error. "Unable to
    /// delete saved game: ..." on failure.
    void GameSavedDelete();

    /// Whether there is a save (after a flush). A store of none answers whether a save was
    /// taken since the last delete.
    bool GameSavedExists();

    /// Keeps a save that could not be loaded: renames it to the save's name + ".broken", or
    /// the first free of ".broken.1", ".broken.2", ... when earlier ones are kept, so that
    /// nothing is lost and the next game can save. False when there is no save to keep;
    /// "Unable to set aside saved game: ..." on failure.
    bool GameSaveSetAside();

    /// The record kinds a caller set for the game's save (tests with extra command kinds), or
    /// nullptr: then the game's own list is used (game/GameSaveFile). The manager stores
    /// bytes only and never reads this itself. The registry must outlive its use.
    void SetRecordTypes(const RecordTypes* types) { types_ = types; }
    const RecordTypes* Types() const { return types_; }

private:
    /// One whole-file operation for the writer; a newer one makes an older one not yet begun moot.
    struct Job {
        bool remove = false;
        std::string bytes;
        /// The file's name, read on the main thread (from the engine's AppConfig).
        std::string name;
    };
    /// What one job came to: None when done.
    struct Outcome {
        bool remove = false;
        GameSaveFailure failure = GameSaveFailure::None;
        std::string reason;
    };

    /// The service of no game.
    GameSaveManager();
    /// The store of the data folder; throws without one.
    FileStore Files() const;
    const std::string& FileName() const;
    /// Throws when the configured format is one this build cannot write.
    void CheckFormat() const;
    /// Hands a job to the store: the writer thread for a disk, at once for memory.
    void Submit(Job job);
    /// Writes a job on the calling thread once the writer is idle, dropping a job queued before
    /// it (older, as Submit drops it): a save that is waited for anyway takes no trip through
    /// the writer thread.
    void WriteNow(Job job);
    void WriterLoop();
    /// Writes or removes one job's file (the writer thread; the main thread for a save that is
    /// waited for, and in a build without threads).
    Outcome Write(const Job& job) const;
    /// Waits for the writer to be idle with nothing queued.
    void WaitForWriter();
    /// Logs and tells what the writer has failed at since the last call (main thread).
    void CollectFailures();
    void Fail(GameSaveFailure failure, const std::string& reason);

    /// Null for the service of no game.
    Engine* engine_;
    GameSaveStore store_ = GameSaveStore::Disk;
    std::filesystem::path folder_;
    const RecordTypes* types_ = nullptr;
    GameSaveFailure lastFailure_ = GameSaveFailure::None;

    Source pending_;
    FailureHandler onFailure_;

    /// The memory store: file name → bytes (the save and the saves set aside).
    std::map<std::string, std::string> memory_;
    /// The store of none: a save was taken since the last delete.
    bool taken_ = false;

    // The writer thread (disk store), started at the first write.
    std::thread writer_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> queued_;
    bool busy_ = false;
    bool stop_ = false;
    /// What each write since the main thread last looked came to (None: stored), with the
    /// error's text, for the main thread to log and tell (guarded by mutex_).
    std::vector<Outcome> outcomes_;
};

}  // namespace rh
