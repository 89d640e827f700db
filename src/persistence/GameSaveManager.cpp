/*
 * Carries one game's save from a serialising callback to a file, to memory or to nothing, and
 * answers whether a save is there. A request waits in pending_ until FrameEnd turns it into bytes
 * and Submit passes them on. On disk they go through the one-place queue queued_ to WriterLoop,
 * whose results return through outcomes_ for CollectFailures to report. The mutex guards the
 * queue, busy_, stop_ and outcomes_; the rest is for the main thread, except folder_, which the
 * writer also reads and nothing changes. Reads of the save flush first, so they see the newest
 * request.
 */
#include "persistence/GameSaveManager.h"

#include <cerrno>
#include <stdexcept>
#include <string>

#include "persistence/AppConfig.h"
#include "persistence/GameSaveFrameEnd.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/RecordTypes.h"
#include "platform/storage/SetAside.h"
#include "platform/storage/StorageError.h"

namespace rh {

namespace {

constexpr const char* kSaveFailed = "Unable to save game: ";

// Codes outside the list fall to Other, so a disk error without a case here still counts as a
// failed save, just with a less exact reason for the player.
GameSaveFailure FailureOf(int code) {
    switch (code) {
        case ENOSPC:
        case EDQUOT: return GameSaveFailure::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM:
        case ENOTDIR:
        case ENOENT:
        case EISDIR: return GameSaveFailure::NotWritable;
        default: return GameSaveFailure::Other;
    }
}

}  // namespace

GameSaveManager::GameSaveManager(Engine& engine, std::filesystem::path folder)
    : GameSaveManager(engine, GameSaveStore::Disk, std::move(folder)) {}

GameSaveManager::GameSaveManager(Engine& engine, GameSaveStore store, std::filesystem::path folder)
    : engine_(&engine), store_(store), folder_(std::move(folder)) {
    engine.Services().Provide<GameSaveManager>(this);
    // The frame-end system is added only once per engine. It looks the service up at each tick, so
    // it can stay behind when this service goes and will serve the next one.
    if (!engine.GetSystem<GameSaveFrameEnd>()) engine.AddSystem<GameSaveFrameEnd>();
}

GameSaveManager::~GameSaveManager() {
    // Comes first because the flush may still call the pending source, read the configured file
    // name from the engine and need a running writer.
    Flush();
    if (writer_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            // Set under the mutex so that the writer cannot check its wait condition, miss the
            // flag and then sleep through the notification.
            stop_ = true;
        }
        wake_.notify_all();
        writer_.join();
    }
    if (engine_) engine_->Services().Withdraw<GameSaveManager>(this);
}

GameSaveManager& GameSaveManager::Of(Engine& engine) {
    if (GameSaveManager* provided = engine.Services().Find<GameSaveManager>()) return *provided;
    // No folder and no engine: it never changes, every operation fails and says so.
    static GameSaveManager none;
    return none;
}

GameSaveManager::GameSaveManager() : engine_(nullptr) {}

// Also called just for its exception, with the result dropped, to find out that no folder is set
// before any work is done.
FileStore GameSaveManager::Files() const {
    if (folder_.empty()) throw std::runtime_error("no data folder has been set");
    return FileStore(folder_);
}

const std::string& GameSaveManager::FileName() const {
    return (engine_ ? AppConfig::Of(*engine_) : AppConfig::Defaults()).gameSaveFileName;
}

std::int32_t GameSaveManager::SaveVersion() const {
    return (engine_ ? AppConfig::Of(*engine_) : AppConfig::Defaults()).gameSaveFileVersion;
}

// With Binary configured, for example, the text ends in "format 0 is not supported (only JSON,
// 1)". The callers ask this for the disk store alone; memory and none ignore the format.
void GameSaveManager::CheckFormat() const {
    const GameSaveSerializationFormat format =
        (engine_ ? AppConfig::Of(*engine_) : AppConfig::Defaults()).gameSaveSerializationFormat;
    if (format != GameSaveSerializationFormat::JSON) {
        throw std::runtime_error("the game save format " + std::to_string(static_cast<int>(format)) +
                                 " is not supported (only JSON, 1)");
    }
}

std::filesystem::path GameSaveManager::GameSavePath() const { return folder_ / FileName(); }

void GameSaveManager::Fail(GameSaveFailure failure, const std::string& reason) {
    // Recorded before the handler runs, so a handler that asks LastSaveFailure gets this failure.
    // The handler stays set until the next GameSaveRequest replaces it, so what it captures must
    // live that long.
    lastFailure_ = failure;
    Log::Warning(kSaveFailed + reason);
    if (onFailure_) onFailure_(failure);
}

// --- saving ---------------------------------------------------------------------------------

void GameSaveManager::GameSaveRequest(Source source, FailureHandler onFailure) {
    pending_ = std::move(source);
    onFailure_ = std::move(onFailure);
    // The service of no game has no frame end: it fails (and says so) at once.
    if (!engine_) FrameEnd();
}

void GameSaveManager::FrameEnd() {
    if (pending_) {
        Source source = std::move(pending_);
        // A moved-from std::function has no specified state, so it is emptied explicitly. Clearing
        // it before the source runs also means that a source that throws is not tried again next
        // frame, and that a request made from inside the source is kept.
        pending_ = nullptr;
        if (store_ == GameSaveStore::None) {
            // A simulation: nothing is serialised, only that the game now has a save.
            taken_ = true;
        } else {
            try {
                if (store_ == GameSaveStore::Disk) {
                    // Both checks come before source(), so the game is not serialised for a save
                    // that could not be written.
                    Files();
                    CheckFormat();
                }
                // A source that returns nothing submits no job: the stored save and lastFailure_
                // stay as they were.
                if (std::optional<std::string> bytes = source()) Submit(Job{false, std::move(*bytes), FileName()});
            } catch (const StorageError& error) {
                Fail(FailureOf(error.Code()), error.what());
            } catch (const std::exception& error) {
                Fail(GameSaveFailure::Other, error.what());
            }
        }
    }
    // Runs on frames without a request too, since a write handed over in one frame usually
    // finishes during a later one.
    CollectFailures();
}

bool GameSaveManager::GameSaveNow(std::string bytes) {
    // Whatever was asked for earlier is older than these bytes.
    pending_ = nullptr;
    if (store_ == GameSaveStore::None) {
        taken_ = true;
        lastFailure_ = GameSaveFailure::None;
        return true;
    }
    try {
        if (store_ == GameSaveStore::Disk) {
            Files();
            CheckFormat();
        }
        WriteNow(Job{false, std::move(bytes), FileName()});
    } catch (const StorageError& error) {
        Fail(FailureOf(error.Code()), error.what());
        return false;
    } catch (const std::exception& error) {
        Fail(GameSaveFailure::Other, error.what());
        return false;
    }
    // Outcomes are kept in the order the writes ended, and the one from WriteNow is last. If an
    // earlier background write failed with DiskFull and this one succeeded, the failure is still
    // reported, then lastFailure_ returns to None and the result is true.
    CollectFailures();
    return lastFailure_ == GameSaveFailure::None;
}

// On disk this returns before anything is written. If A is being written when B and then C arrive,
// C takes B's place in the queue and the file receives A, then C; B leaves no outcome.
void GameSaveManager::Submit(Job job) {
    if (store_ == GameSaveStore::Memory) {
        if (job.remove) {
            memory_.erase(job.name);
        } else {
            memory_[job.name] = std::move(job.bytes);
        }
        std::lock_guard lock(mutex_);
        outcomes_.push_back(Outcome{job.remove, GameSaveFailure::None, {}});
        return;
    }
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A browser build without threads writes at once, on the main thread (its files are the
    // page's storage, mirrored after the frame).
    Outcome outcome = Write(job);
    std::lock_guard lock(mutex_);
    outcomes_.push_back(std::move(outcome));
#else
    {
        std::lock_guard lock(mutex_);
        // The newest state wins: a job not yet begun is replaced, never written after a newer one.
        queued_ = std::move(job);
        // Started under the lock, so the new thread cannot look at the queue before this block
        // ends. A run that never writes to disk has no thread to join.
        if (!writer_.joinable()) writer_ = std::thread([this] { WriterLoop(); });
    }
    wake_.notify_one();
#endif
}

void GameSaveManager::WriteNow(Job job) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    Submit(std::move(job));  // written at once there already
#else
    if (store_ == GameSaveStore::Memory) {
        Submit(std::move(job));
        return;
    }
    {
        std::unique_lock lock(mutex_);
        queued_.reset();
        // The wait lets go of the mutex, which the writer needs to record its outcome. With the
        // queue emptied above, the writer is sure to signal idle_ when its current write ends.
        idle_.wait(lock, [this] { return !busy_; });
        // Marked busy while it writes, so that a flush waits for it as for the writer.
        busy_ = true;
    }
    // Written without the mutex. The writer stays asleep meanwhile, because only the main thread
    // fills the queue and it is busy here.
    Outcome outcome = Write(job);
    std::lock_guard lock(mutex_);
    outcomes_.push_back(std::move(outcome));
    busy_ = false;
    idle_.notify_all();
#endif
}

// Turns every std::exception into an outcome: one that left the writer thread's function would end
// the whole process.
GameSaveManager::Outcome GameSaveManager::Write(const Job& job) const {
    Outcome outcome{job.remove, GameSaveFailure::None, {}};
    try {
        const FileStore files(folder_);
        if (job.remove) {
            files.Delete(job.name);
        } else {
            files.WriteText(job.name, job.bytes);
        }
    } catch (const StorageError& error) {
        outcome.failure = FailureOf(error.Code());
        outcome.reason = error.what();
    } catch (const std::exception& error) {
        outcome.failure = GameSaveFailure::Other;
        outcome.reason = error.what();
    }
    return outcome;
}

void GameSaveManager::WriterLoop() {
    // The folder is fixed for the service's life and each job names its file, so nothing of
    // the game (its AppConfig) is read from this thread.
    std::unique_lock lock(mutex_);
    for (;;) {
        // The condition is tested before sleeping, so a job queued before the thread got here is
        // not missed. When stop_ is set with a job still queued, that job is written first and the
        // loop ends on the next round.
        wake_.wait(lock, [this] { return stop_ || queued_; });
        if (!queued_) return;  // stopping with nothing left
        Job job = std::move(*queued_);
        queued_.reset();
        // Set in the same hold of the lock that empties the queue; otherwise WaitForWriter could
        // find neither a queued job nor a busy writer while this one is still to be written.
        busy_ = true;
        // Unlocked for the slow disk work, so that Submit can queue newer bytes without holding up
        // the frame.
        lock.unlock();
        Outcome outcome = Write(job);
        lock.lock();
        // Stored before busy_ is cleared, so whoever waits for idle finds the outcome already
        // there.
        outcomes_.push_back(std::move(outcome));
        busy_ = false;
        if (!queued_) idle_.notify_all();
    }
}

void GameSaveManager::WaitForWriter() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !queued_ && !busy_; });
}

void GameSaveManager::CollectFailures() {
    std::vector<Outcome> outcomes;
    {
        std::lock_guard lock(mutex_);
        // Taken out under the lock but reported without it: a failure handler may ask for another
        // save, and locking a std::mutex twice on one thread is not allowed.
        outcomes.swap(outcomes_);
    }
    for (const Outcome& outcome : outcomes) {
        // A failed removal is only logged; lastFailure_ and the handler are about saves.
        if (outcome.remove) {
            if (outcome.failure != GameSaveFailure::None) Log::Warning("Unable to delete saved game: " + outcome.reason);
        } else if (outcome.failure == GameSaveFailure::None) {
            lastFailure_ = GameSaveFailure::None;
        } else {
            Fail(outcome.failure, outcome.reason);
        }
    }
}

void GameSaveManager::Flush() {
    FrameEnd();
    WaitForWriter();
    // Collected again because the pass inside FrameEnd came before the wait and could miss the
    // write just handed over.
    CollectFailures();
}

// --- reading and removing -----------------------------------------------------------------------

std::optional<std::string> GameSaveManager::GameLoadBytes() {
    Flush();
    switch (store_) {
        case GameSaveStore::Memory: {
            const auto found = memory_.find(FileName());
            if (found == memory_.end()) return std::nullopt;
            return found->second;
        }
        case GameSaveStore::None:
            if (!taken_) return std::nullopt;
            // There is a save as far as the game knows, but its bytes were never made, so this is
            // an error and not the empty answer for no save.
            throw std::runtime_error("saves are not kept in this run");
        case GameSaveStore::Disk: break;
    }
    const FileStore files = Files();
    const std::string& name = FileName();
    if (!files.Exists(name)) return std::nullopt;
    // Checked after the file is found, so an unsupported format without a save file still reads as
    // no save.
    CheckFormat();
    return files.ReadText(name);
}

void GameSaveManager::GameSavedDelete() {
    // Otherwise a save asked for earlier in this frame would bring the file back at the frame's
    // end.
    pending_ = nullptr;
    switch (store_) {
        case GameSaveStore::None: taken_ = false; return;
        case GameSaveStore::Memory: memory_.erase(FileName()); return;
        case GameSaveStore::Disk: break;
    }
    try {
        Files();
        // In order after the writes handed over before it; waited for, since the game may
        // look for a save right after removing it.
        Submit(Job{true, std::string(), FileName()});
        WaitForWriter();
        CollectFailures();
    } catch (const std::exception& error) {
        Log::Warning(std::string("Unable to delete saved game: ") + error.what());
    }
}

bool GameSaveManager::GameSavedExists() {
    Flush();
    switch (store_) {
        case GameSaveStore::None: return taken_;
        case GameSaveStore::Memory: return memory_.contains(FileName());
        case GameSaveStore::Disk: break;
    }
    try {
        return Files().Exists(FileName());
    } catch (const std::exception& error) {
        // Only a missing data folder or a bad configured name gets here: say so once per ask.
        Log::Warning(std::string("Unable to look for saved game: ") + error.what());
        return false;
    }
}

bool GameSaveManager::GameSaveSetAside() {
    // A write still under way could otherwise put a file back under the save's name after the
    // rename.
    Flush();
    const std::string& name = FileName();
    if (store_ == GameSaveStore::None) return false;
    if (store_ == GameSaveStore::Memory) {
        const auto found = memory_.find(name);
        if (found == memory_.end()) return false;
        const std::string aside = SetAsideName(name, [this](const std::string& n) { return memory_.contains(n); });
        // Adding an entry to a std::map leaves its iterators valid, so found can still be read
        // here.
        memory_[aside] = std::move(found->second);
        memory_.erase(name);
        Log::Info("The saved game that could not be loaded was kept as " + aside);
        return true;
    }
    try {
        const FileStore files = Files();
        if (!files.Exists(name)) return false;
        // Every save set aside is kept: the first free of name.broken, name.broken.1, ...
        Log::Info("The saved game that could not be loaded was kept as " + SetAside(files, name));
        return true;
    } catch (const std::exception& error) {
        Log::Warning(std::string("Unable to set aside saved game: ") + error.what());
        return false;
    }
}

}  // namespace rh
