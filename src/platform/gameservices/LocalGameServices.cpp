/*
 * Keeps achievements and leaderboards in memory and mirrors them to one JSON file. Initialise
 * loads that file once, and until then reports change nothing. Each report that changes a record
 * or board updates the maps first and then rewrites the whole file through Write, while the two
 * getters answer with copies from memory alone. With inMemory_ set, both loading and saving skip
 * the file and the rest works the same.
 */
#include "platform/gameservices/LocalGameServices.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/storage/SetAside.h"
#include "platform/json/JsonText.h"

namespace rh {

namespace {
constexpr int kFormatVersion = 1;

bool ValidName(const std::string& name) { return !name.empty(); }
}  // namespace

// An empty `now` falls back to SystemNow, so now_ can be called without a check.
LocalGameServices::LocalGameServices(std::filesystem::path dataFolder, std::function<std::string()> now)
    : files_(std::move(dataFolder)), now_(now ? std::move(now) : std::function<std::string()>(&SystemNow)) {}

std::string LocalGameServices::SystemNow() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    // gmtime_r fills the local `utc` instead of the static buffer std::gmtime shares between
    // callers.
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

void LocalGameServices::Initialise() {
    if (initialised_) return;
    Load();
    initialised_ = true;
}

// Starts from empty maps, so a missing file simply means no records yet. A failed existence check
// leaves the file where it is; only a file that cannot be read or parsed is set aside.
void LocalGameServices::Load() {
    achievements_.clear();
    boards_.clear();
    if (inMemory_) return;
    try {
        if (!files_.Exists(kFileName)) return;
    } catch (const std::exception& e) {
        Log::Warning(std::string("Unable to read achievements: ") + e.what());
        return;
    }
    try {
        const nlohmann::json root = ParseJson(files_.ReadText(kFileName));
        if (root.value("version", 0) != kFormatVersion) throw std::runtime_error("unknown version");
        for (const auto& a : root.at("achievements")) {
            AchievementRecord record;
            record.name = a.at("name").get<std::string>();
            record.progress = a.at("progress").get<double>();
            record.unlocked = a.at("unlocked").get<bool>();
            record.date = a.at("date").get<std::string>();
            // One bad entry rejects the whole file. A finite progress outside the range is merely
            // clamped: 130 becomes 100.
            if (!ValidName(record.name) || !std::isfinite(record.progress)) throw std::runtime_error("bad achievement");
            record.progress = std::clamp(record.progress, 0.0, 100.0);
            achievements_[record.name] = record;
        }
        for (const auto& [board, entries] : root.at("leaderboards").items()) {
            auto& list = boards_[board];
            for (const auto& e : entries) list.push_back({e.at("score").get<std::int64_t>(), e.at("date").get<std::string>()});
            // ReportScore finds its insertion point by assuming best-first order, so the order in
            // the file is not relied on.
            std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
        }
    } catch (const std::exception& e) {
        // The fault may come halfway through, so entries already read are dropped too. Moving the
        // file away keeps its contents from being overwritten by the next Write.
        achievements_.clear();
        boards_.clear();
        try {
            brokenKeptAs_ = SetAside(files_, kFileName);
            Log::Warning(std::string("Achievements file unreadable (") + e.what() + "); kept as " + *brokenKeptAs_);
        } catch (const std::exception& moved) {
            Log::Warning(std::string("Achievements file unreadable and not moved: ") + moved.what());
        }
    }
}

bool LocalGameServices::Write() const {
    if (inMemory_) return true;
    nlohmann::json root;
    root["version"] = kFormatVersion;
    root["achievements"] = nlohmann::json::array();
    for (const auto& [name, a] : achievements_)
        root["achievements"].push_back({{"name", name}, {"progress", a.progress}, {"unlocked", a.unlocked}, {"date", a.date}});
    root["leaderboards"] = nlohmann::json::object();
    for (const auto& [board, entries] : boards_) {
        auto& list = root["leaderboards"][board];
        // Makes a board without entries an empty array rather than null.
        list = nlohmann::json::array();
        for (const auto& e : entries) list.push_back({{"score", e.score}, {"date", e.date}});
    }
    try {
        files_.WriteText(kFileName, DumpJson(root, 1));
        return true;
    } catch (const std::exception& e) {
        Log::Warning(std::string("Unable to save achievements: ") + e.what());
        return false;
    }
}

// Unlocking again is accepted but keeps the first date and writes nothing. `done` runs before this
// returns, on refusal as well, and its answer does not depend on whether the file was written.
void LocalGameServices::UnlockAchievement(const std::string& name, std::function<void(bool)> done) {
    bool accepted = false;
    if (initialised_ && ValidName(name)) {
        AchievementRecord& record = achievements_[name];
        record.name = name;
        if (!record.unlocked) {
            record.unlocked = true;
            record.progress = 100.0;
            record.date = now_();
            Write();
        }
        accepted = true;
    }
    if (done) done(accepted);
}

// `percent` is an increment, not a new total: 40 and then 70 gives min(100, 110) = 100 and
// unlocks. Zero, negative and non-finite steps are ignored, so progress never falls.
void LocalGameServices::ReportProgress(const std::string& name, double percent) {
    if (!initialised_ || !ValidName(name) || !std::isfinite(percent) || percent <= 0.0) return;
    AchievementRecord& record = achievements_[name];
    record.name = name;
    if (record.unlocked) return;
    record.progress = std::min(100.0, record.progress + percent);
    // Summing tenths in binary leaves 99.999...: count a hair below 100 as reached.
    if (record.progress >= 100.0 - 1e-9) {
        record.progress = 100.0;
        record.unlocked = true;
    }
    record.date = now_();
    Write();
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& leaderboard) {
    if (!initialised_ || !ValidName(leaderboard)) return;
    auto& list = boards_[leaderboard];
    // A score already on the board is not listed twice and keeps its earlier date.
    if (std::any_of(list.begin(), list.end(), [score](const auto& e) { return e.score == score; })) return;
    // Finds the first lower score and inserts before it: 60 into 90, 50, 30 gives 90, 60, 50, 30.
    // With none lower it goes last, where the trim below drops it if the board was full.
    const auto at = std::find_if(list.begin(), list.end(), [score](const auto& e) { return e.score < score; });
    list.insert(at, {score, now_()});
    if (list.size() > kMaxEntries) list.resize(kMaxEntries);
    Write();
}

std::vector<GameServices::AchievementRecord> LocalGameServices::Achievements() const {
    std::vector<AchievementRecord> list;
    for (const auto& [name, a] : achievements_) list.push_back(a);
    return list;
}

std::vector<GameServices::LeaderboardEntry> LocalGameServices::Leaderboard(const std::string& leaderboard) const {
    // find, unlike operator[], adds no empty board when an unknown name is asked for.
    const auto it = boards_.find(leaderboard);
    return it == boards_.end() ? std::vector<LeaderboardEntry>{} : it->second;
}

}  // namespace rh
