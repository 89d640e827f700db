// The cost of one game save of a real mid-game record (bench/data/midgame.sav, taken from a bot
// game in its fourth round): the main thread's share of a save as the game takes it (asked
// for, then serialised and handed to the writer thread at the frame's end) against its goal of
// 0.3 ms, and the save service's write of a save that is waited for (replaced atomically on
// the calling thread once the writer thread is idle) against the floor of the same bytes written the
// same safe way by hand (temporary file, write, fsync, rename, folder fsync), goal 1.2x. Both
// sides start from the same serialised bytes, so they time the same work (the serialisation has
// its own figure above). Both are run on the disk under the working directory and, when
// /dev/shm exists, on that memory file system, which shows what is left once the disk is
// taken away.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "persistence/AppConfig.h"
#include "game/GameSaveFile.h"
#include "game/GamePlayController.h"
#include "persistence/GameSaveManager.h"
#include "platform/app/StandardSystems.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/EngineTypes.h"
#include "platform/scene/Engine.h"
#include "platform/storage/FileStore.h"
#include "game/GameTypes.h"

namespace {

constexpr double kSerializeGoalUs = 300.0;
constexpr double kFloorGoalRatio = 1.2;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The record the game writes for that moment: the save resumed by the shipped game (with its
// content, headless), then taken from the running game as every save is, so the figures follow
// what this build writes (saves of earlier builds hold more, such as template positions).
const rh::GameplaySaveData& MidGame() {
    static const rh::GameplaySaveData data = [] {
        static rh::ComponentRegistry registry;
        static rh::ContentLoader content{registry};
        static rh::Engine engine;
        rh::RegisterEngineTypes(registry);
        rh::RegisterGameTypes(registry);
        rh::StandardSystems::AddTo(engine);
        static rh::GameSaveManager saves{engine, rh::GameSaveStore::Memory};
        rh::ContentFaults faults;
        content.Load(ROLLHAVEN_BENCH_CONTENT, faults);
        content.Templates().LoadScene("Main", engine, &faults);
        content.Templates().LoadScene("Gameplay", engine, &faults);
        rh::GamePlayController* game = rh::GamePlayController::Instance(engine);
        if (!faults.empty() || !game) throw std::runtime_error("the shipped game did not load");
        game->instantRollEnabled = true;
        if (!saves.GameSaveNow(ReadFile(std::filesystem::path(ROLLHAVEN_BENCH_DATA) / "midgame.sav")) ||
            !game->GameResume())
            throw std::runtime_error("the mid-game save did not resume");
        return game->GenerateSaveData();
    }();
    return data;
}

class BenchFolder {
public:
    explicit BenchFolder(const std::filesystem::path& parent) {
        std::string pattern = (parent / "bench-game-save-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed in " + parent.string());
        path_ = pattern;
        saves_.emplace(engine_, path_);
    }
    ~BenchFolder() {
        saves_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }
    rh::GameSaveManager& Saves() { return *saves_; }

private:
    rh::Engine engine_;
    std::optional<rh::GameSaveManager> saves_;
    std::filesystem::path path_;
};

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

// The floor: the same bytes replaced as safely as the game must, written by hand.
void SafeReplace(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
    const std::filesystem::path temp = folder / (name + ".partial");
    const std::filesystem::path final = folder / name;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Check(fd >= 0, "open failed");
    const bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
    ::close(fd);
    Check(ok, "write failed");
    Check(::rename(temp.c_str(), final.c_str()) == 0, "rename failed");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Check(dir >= 0, "open of the folder failed");
    const bool synced = ::fsync(dir) == 0;
    ::close(dir);
    Check(synced, "folder fsync failed");
}

void BM_SaveSerialize(benchmark::State& state) {
    const rh::GameplaySaveData& data = MidGame();
    std::size_t size = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::string text = rh::GameSaveFile::Serialize(data);
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.counters["bytes"] = static_cast<double>(size);
    state.counters["value"] = us / static_cast<double>(state.iterations());
    state.counters["goal"] = kSerializeGoalUs;
    state.SetLabel("us of main thread to serialise a mid-game save");
}
BENCHMARK(BM_SaveSerialize)->Unit(benchmark::kMicrosecond);

// A save as the game takes it, on disk: asked for, then the frame's end serialises it and hands
// the bytes to the writer thread, which writes, fsyncs and renames meanwhile. Only the main
// thread is timed (the writer coalesces saves that come faster than the disk takes them).
void BM_SaveMainThread(benchmark::State& state) {
    BenchFolder folder(std::filesystem::current_path());
    const rh::GameplaySaveData& data = MidGame();
    rh::GameSaveManager& saves = folder.Saves();
    double totalUs = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        saves.GameSaveRequest([&data] { return std::optional<std::string>(rh::GameSaveFile::Serialize(data)); });
        saves.FrameEnd();
        totalUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    }
    saves.Flush();
    if (saves.LastSaveFailure() != rh::GameSaveFailure::None) state.SkipWithError("a save failed");
    state.counters["value"] = totalUs / static_cast<double>(state.iterations());
    state.counters["goal"] = kSerializeGoalUs;
    state.SetLabel("us of main thread for a mid-game save, writer thread on disk");
}
BENCHMARK(BM_SaveMainThread)->Unit(benchmark::kMicrosecond)->UseRealTime();

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The service's write and the floor, alternated in one run so that they meet the same disk
// state, each given the same serialised bytes; the ratio is of the medians (wall time), robust
// to the odd slow fsync.
void SaveAgainstFloor(benchmark::State& state, const std::filesystem::path& parent, const char* where) {
    using Clock = std::chrono::steady_clock;
    if (!std::filesystem::is_directory(parent)) {
        state.SkipWithError((parent.string() + " is not there").c_str());
        return;
    }
    BenchFolder folder(parent);
    const rh::GameplaySaveData& data = MidGame();
    const std::string bytes = rh::GameSaveFile::Serialize(data);
    // The service's store alone, on the calling thread: what the service adds beyond it is the
    // check that its writer thread is idle.
    const rh::FileStore store(folder.Path());
    std::vector<double> saveUs, floorUs, storeUs;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (!folder.Saves().GameSaveNow(bytes)) {
            state.SkipWithError("GameSaveNow failed");
            return;
        }
        const auto t1 = Clock::now();
        SafeReplace(folder.Path(), "floor.sav", bytes);
        const auto t2 = Clock::now();
        store.WriteText("store.sav", bytes);
        const auto t3 = Clock::now();
        saveUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        floorUs.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
        storeUs.push_back(std::chrono::duration<double, std::micro>(t3 - t2).count());
    }
    const double save = Median(saveUs);
    const double floor = Median(floorUs);
    state.counters["save_us"] = save;
    state.counters["floor_us"] = floor;
    state.counters["store_us"] = Median(storeUs);
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["value"] = save / floor;
    state.counters["goal"] = kFloorGoalRatio;
    state.SetLabel(std::string("save service write / floor of the same bytes, ") + where);
}

void BM_SaveAgainstFloorOnDisk(benchmark::State& state) {
    SaveAgainstFloor(state, std::filesystem::current_path(), "disk");
}
BENCHMARK(BM_SaveAgainstFloorOnDisk)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(200);

void BM_SaveAgainstFloorInMemory(benchmark::State& state) { SaveAgainstFloor(state, "/dev/shm", "/dev/shm"); }
BENCHMARK(BM_SaveAgainstFloorInMemory)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(2000);

}  // namespace
