// The cost of one game save: serialising a mid-game record to JSON and replacing the file
// atomically (temporary file, fsync, rename, folder fsync), beside writing the same bytes raw
// with one fsync. The game saves after every command on the main thread, so this is the
// stall a player's tap pays. Files go to a fresh folder under the working directory (a real
// disk, unlike a tmpfs /tmp); run from the folder whose disk you want measured.
#include <optional>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "dice/DiceResource.h"
#include "dice/DiceWorker.h"
#include "persistence/GameSaveManager.h"
#include "platform/scene/Engine.h"

namespace {

// A game in its fifth round: a full treasury, tokens on the table and claimed, dice rolled.
rh::GameplaySaveData MidGame() {
    rh::GameplaySaveData data = rh::GameplaySaveData::Create();
    data.PlayerProfileId = 1;
    rh::EmpireSaveData& empire = data.EmpireData;
    empire.VillageSetId = 2;
    empire.Stage = rh::EmpireStage::EmpireExpanding;
    empire.TreasuryData.Peons = 5;
    empire.TreasuryData.PeonsForGatheringOnly = 2;
    empire.TreasuryData.VictoryPoints = 41;
    empire.TreasuryData.Resources = {{"Wood", 3}, {"Stone", 1}, {"Gold", 2}, {"Fish", 4},
                                     {"Wheat", 0}, {"Clay", 2}, {"Wool", 1}, {"Empty", 0}};
    empire.TreasuryData.ConstructionDiscounts = {{"Wood", 1}, {"Stone", 2}};
    empire.ModifiersData.harvestedForFreeResources = {"Fish"};
    empire.tokensOnTable = {"TokenAlly", "TokenYield", "TokenExport", "TokenLuckyCoin", "TokenBlueprint"};
    empire.randomizedTokens = std::vector<std::string>{"TokenYield", "TokenAlly", "TokenExport"};
    for (const char* name : {"TokenYield", "TokenExport"}) {
        rh::TokenControllerSaveData token;
        token.TokenName = name;
        empire.tokenControllersData.push_back(token);
    }
    empire.DiceResource.resize(3);
    empire.DiceWorker.resize(1);
    data.GameControlData.RoundNumber = 4;
    data.GameControlData.GameStage = rh::GameStage::EmpireExpanding;
    data.DiceRollerData.Stage = rh::RollerControllerStage::PostRoll;
    for (int i = 0; i < 3; ++i) {
        auto die = std::make_unique<rh::DiceResource>();
        die->RolledFace = i + 1;
        data.DiceRollerData.Dice.push_back(std::move(die));
    }
    data.DiceRollerData.Dice.push_back(std::make_unique<rh::DiceWorker>());
    data.tokensInGame = empire.tokensOnTable;
    return data;
}

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::current_path() / "bench-game-save-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        saves_.emplace(engine_, path_);
    }
    ~BenchFolder() {
        saves_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }
    const rh::GameSaveManager& Saves() const { return *saves_; }

private:
    rh::Engine engine_;
    std::optional<rh::GameSaveManager> saves_;
    std::filesystem::path path_;
};

// The floor: the same bytes over an existing file, one write and one fsync, no rename.
void RawWriteFsync(const std::filesystem::path& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("open failed");
    const bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) throw std::runtime_error("write failed");
}

void BM_GameSerializeOnly(benchmark::State& state) {
    const rh::GameplaySaveData data = MidGame();
    std::size_t size = 0;
    for (auto _ : state) {
        std::string text = rh::GameSaveManager::Serialize(data);
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_GameSerializeOnly)->Unit(benchmark::kMicrosecond);

void BM_GameSave(benchmark::State& state) {
    BenchFolder folder;
    const rh::GameplaySaveData data = MidGame();
    for (auto _ : state) {
        if (!folder.Saves().GameSave(data)) {
            state.SkipWithError("GameSave failed");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(rh::GameSaveManager::Serialize(data).size());
}
BENCHMARK(BM_GameSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RawWriteFsync(benchmark::State& state) {
    BenchFolder folder;
    const std::string bytes = rh::GameSaveManager::Serialize(MidGame());
    const std::filesystem::path path = folder.Path() / "raw.sav";
    for (auto _ : state) RawWriteFsync(path, bytes);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_RawWriteFsync)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Both, alternated in one run so that they meet the same disk state; the ratio is of the
// medians (wall time), robust to the odd slow fsync.
void BM_GameSaveOverRawWrite(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    BenchFolder folder;
    const rh::GameplaySaveData data = MidGame();
    const std::string bytes = rh::GameSaveManager::Serialize(data);
    const std::filesystem::path raw = folder.Path() / "raw.sav";
    std::vector<double> saveUs, rawUs;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (!folder.Saves().GameSave(data)) {
            state.SkipWithError("GameSave failed");
            break;
        }
        const auto t1 = Clock::now();
        RawWriteFsync(raw, bytes);
        const auto t2 = Clock::now();
        saveUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        rawUs.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
    if (saveUs.empty()) return;
    const auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double save = median(saveUs);
    const double rawMedian = median(rawUs);
    state.counters["save_us"] = save;
    state.counters["raw_us"] = rawMedian;
    state.counters["ratio"] = save / rawMedian;
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_GameSaveOverRawWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
