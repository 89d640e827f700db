#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/scene/EngineSystem.h"
#include "platform/storage/SavedGames.h"

namespace rh {

/// Cloud saved games kept as files of one folder that the player points at a folder a sync
/// tool mirrors (a network share, a synced folder): the saved game "profile.sav" is the file
/// "profile.sav" there. The folder is the player's, so it is never created here: a missing
/// folder is an error of every open, reported and survived.
///
/// The file work runs on a worker thread, one job after another in the order asked, so a slow
/// or hung share never holds up a frame; the answers wait in a queue that the engine delivers
/// on the main thread (this is the Late-phase system that does it). Writes are atomic replaces
/// (FileStore), so the folder holds the old or the new bytes, never a torn file, even when the
/// sync tool reads it at that moment. Destruction waits for the jobs already asked (the last
/// profile written reaches the folder) and drops their undelivered answers; an owner that must
/// see a chain of calls through (an open answered by a write) calls Drain first.
class FolderSavedGames : public SavedGames, public EngineSystem {
public:
    /// An empty folder path makes a backend that is not initialized.
    explicit FolderSavedGames(std::filesystem::path folder);
    ~FolderSavedGames() override;
    FolderSavedGames(const FolderSavedGames&) = delete;
    FolderSavedGames& operator=(const FolderSavedGames&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }

    bool IsInitialized() const override { return !folder_.empty(); }
    void Open(const std::string& name, OpenAnswer answer) override;
    void Read(const SavedGame& game, ReadAnswer answer) override;
    void Write(const SavedGame& game, std::vector<std::uint8_t> bytes, WriteAnswer answer) override;

    TickPhase Phase() const override { return TickPhase::Late; }
    /// Delivers the answers that are ready.
    void Tick(Engine& engine) override;
    /// Delivers answers until no job is left, waiting for the worker (tests, shutdown).
    void Drain();
    /// Jobs asked whose answers have not been delivered yet.
    std::size_t Pending() const;

private:
    using Job = std::function<std::function<void()>()>;  // runs on the worker, returns the answer
    void Post(Job job);
    void WorkerLoop();
    void DeliverReady();

    std::filesystem::path folder_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<Job> jobs_;
    std::deque<std::function<void()>> answers_;
    std::size_t pending_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace rh
