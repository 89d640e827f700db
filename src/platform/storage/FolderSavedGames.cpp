/*
 * Runs the file work of cloud saves on one worker thread and hands the results back to whichever
 * thread calls Tick or Drain. Open, Read and Write each post a job; the worker runs it and queues
 * the closure it returns, which carries the result to the caller's callback. The mutex guards both
 * queues, the pending count and the stop flag, and is held neither during a job nor during an
 * answer.
 */
#include "platform/storage/FolderSavedGames.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "platform/storage/FileStore.h"

namespace rh {

namespace {

// Why the folder cannot hold saved games now, or empty when it can.
std::string FolderProblem(const std::filesystem::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        return "the cloud folder '" + folder.string() + "' cannot be reached: " +
               std::generic_category().message(errno);
    }
    if (!S_ISDIR(info.st_mode)) return "the cloud folder '" + folder.string() + "' is not a folder";
    return {};
}

}  // namespace

FolderSavedGames::FolderSavedGames(std::filesystem::path folder) : folder_(std::move(folder)) {
    // The thread starts in the constructor's body, when the mutex, conditions and queues it uses
    // are already built.
    if (IsInitialized()) worker_ = std::thread([this] { WorkerLoop(); });
}

FolderSavedGames::~FolderSavedGames() {
    {
        // Set under the lock, so the worker cannot test its condition, miss the change and then
        // sleep through the notification.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void FolderSavedGames::Post(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // Counted from the request until delivery, so a job that is running, and so in neither
        // queue, still counts.
        ++pending_;
    }
    wake_.notify_one();
}

void FolderSavedGames::WorkerLoop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and every job asked is done
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        std::function<void()> answer;
        try {
            answer = job();
        } catch (...) {
            // The empty answer is still queued, so the pending count comes down again and Drain
            // can finish.
            answer = [] {};  // the jobs catch their own errors; nothing may end the worker
        }
        lock.lock();
        answers_.push_back(std::move(answer));
        done_.notify_all();
    }
}

void FolderSavedGames::Open(const std::string& name, OpenAnswer answer) {
    // Without a folder there is no worker, so the answer is given at once, on the caller's thread,
    // before Open returns.
    if (!IsInitialized()) {
        answer(std::nullopt, "the cloud saves are not set up");
        return;
    }
    // The job holds copies of the folder and the name, so it needs neither the caller's string nor
    // this object's fields.
    Post([folder = folder_, name, answer = std::move(answer)]() -> std::function<void()> {
        std::string error;
        try {
            FileStore::CheckName(name);
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (error.empty()) error = FolderProblem(folder);
        if (!error.empty()) return [answer, error] { answer(std::nullopt, error); };
        return [answer, name] { answer(SavedGame{name}, {}); };
    });
}

void FolderSavedGames::Read(const SavedGame& game, ReadAnswer answer) {
    Post([folder = folder_, name = game.name, answer = std::move(answer)]() -> std::function<void()> {
        try {
            const FileStore files(folder);
            std::vector<std::uint8_t> bytes;
            // A saved game not written yet has no file, and is answered with empty bytes and no
            // error.
            if (files.Exists(name)) bytes = files.Read(name);
            // Mutable so that the bytes can be moved out instead of copied; the closure is
            // therefore good for one call only.
            return [answer, bytes = std::move(bytes)]() mutable { answer(std::move(bytes), {}); };
        } catch (const std::exception& e) {
            return [answer, error = std::string(e.what())] { answer({}, error); };
        }
    });
}

void FolderSavedGames::Write(const SavedGame& game, std::vector<std::uint8_t> bytes, WriteAnswer answer) {
    Post([folder = folder_, name = game.name, bytes = std::move(bytes),
          answer = std::move(answer)]() -> std::function<void()> {
        std::string error = FolderProblem(folder);
        if (error.empty()) {
            try {
                FileStore(folder).Write(name, bytes);
            } catch (const std::exception& e) {
                error = e.what();
            }
        }
        return [answer, error] { answer(error); };
    });
}

void FolderSavedGames::DeliverReady() {
    while (true) {
        std::function<void()> answer;
        {
            std::lock_guard lock(mutex_);
            if (answers_.empty()) return;
            answer = std::move(answers_.front());
            answers_.pop_front();
            // Lowered before the answer runs, so an answer that asks for more work raises the
            // count afresh.
            --pending_;
        }
        // Outside the lock: an answer may ask for more (an open answered by a read).
        if (answer) answer();
    }
}

void FolderSavedGames::Tick(Engine&) { DeliverReady(); }

void FolderSavedGames::Drain() {
    while (true) {
        {
            std::unique_lock lock(mutex_);
            // Checked before waiting, since with nothing pending no answer would ever arrive. When
            // an open's answer asks for a read, the count goes 1, 0, 1 and the loop waits again
            // for the read.
            if (pending_ == 0) return;
            done_.wait(lock, [this] { return !answers_.empty(); });
        }
        DeliverReady();
    }
}

std::size_t FolderSavedGames::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_;
}

}  // namespace rh
