#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "game/GamePlayController.h"
#include "game/ShippedGameLoader.h"
#include "game/bot/RandomBot.h"
#include "persistence/GameSaveManager.h"
#include "platform/app/StandardSystems.h"
#include "platform/scene/EngineSystem.h"
#include "platform/storage/TempFolder.h"

namespace rh {
namespace {

/// What one bot game left: its per-game line and the bytes of the save it kept.
struct Outcome {
    std::string line;
    std::string save;
    bool operator==(const Outcome&) const = default;
};

/// One shipped game with its own content, engine and save folder.
struct Game {
    ComponentRegistry registry;
    ContentLoader content{registry};
    Engine engine;
    test::TempFolder folder;
    GameSaveManager saves{engine, folder.Path()};

    Game() {
        StandardSystems::AddTo(engine);
        const ContentFaults faults = test::LoadShippedGame(registry, content, engine);
        EXPECT_TRUE(faults.empty()) << faults.front().ToString();
        GamePlayController::Instance(engine)->instantRollEnabled = true;
    }

    Outcome Play(const BotOptions& options) {
        const auto results = RandomBot(engine).Run(options);
        Outcome out;
        if (!results.empty()) out.line = RandomBot::FormatGame(1, results.back());
        std::ifstream in(saves.GameSavePath(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        out.save = bytes.str();
        return out;
    }
};

/// Makes two games take turns frame by frame: each engine's first system of a frame waits
/// until it is that game's turn and hands the turn over on its next frame. Only one game runs
/// at any moment; the threads exist only so that each bot keeps its own loop.
class Turns {
public:
    class Gate : public EngineSystem {
    public:
        Gate(Turns& turns, int side) : turns_(&turns), side_(side) {}
        TickPhase Phase() const override { return TickPhase::Input; }
        void Tick(Engine&) override { turns_->Take(side_); }

    private:
        Turns* turns_;
        int side_;
    };

    void Take(int side) {
        std::unique_lock lock(mutex_);
        if (started_[side]) {  // this side has played a frame: the other one's turn
            turn_ = 1 - side;
            changed_.notify_all();
        }
        started_[side] = true;
        changed_.wait(lock, [&] { return turn_ == side || done_[1 - side]; });
        ++frames_[side];
    }
    void Finish(int side) {
        std::lock_guard lock(mutex_);
        done_[side] = true;
        turn_ = 1 - side;
        changed_.notify_all();
    }
    int Frames(int side) const { return frames_[side]; }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int turn_ = 0;
    bool started_[2] = {false, false};
    bool done_[2] = {false, false};
    int frames_[2] = {0, 0};
};

BotOptions Options(std::uint64_t seed, std::int64_t maxActions) {
    BotOptions options;
    options.seed = seed;
    options.maxActions = maxActions;
    return options;
}

// Two games live in one process without sharing anything: each finds its own flow, empire,
// popups, configuration, save folder and random generator through its own engine, so two
// bots playing side by side, frame by frame, get exactly what each gets alone.
TEST(TwoGames, InterleavedFrameByFrameEachPlaysAsItDoesAlone) {
    for (const std::int64_t maxActions : {std::int64_t{160}, std::int64_t{-1}}) {
        SCOPED_TRACE(maxActions < 0 ? "whole games" : "stopped mid-game");
        const BotOptions first = Options(21, maxActions);
        const BotOptions second = Options(22, maxActions);
        Outcome alone[2];
        {
            Game a;
            alone[0] = a.Play(first);
        }
        {
            Game b;
            alone[1] = b.Play(second);
        }
        ASSERT_FALSE(alone[0].line.empty());
        ASSERT_NE(alone[0].line, alone[1].line) << "the seeds must give different games";
        if (maxActions >= 0) {
            ASSERT_FALSE(alone[0].save.empty()) << "a stopped game keeps its save";
        }

        Game a, b;
        Turns turns;
        a.engine.AddSystem<Turns::Gate>(turns, 0);
        b.engine.AddSystem<Turns::Gate>(turns, 1);
        Outcome together[2];
        std::thread other([&] {
            together[1] = b.Play(second);
            turns.Finish(1);
        });
        together[0] = a.Play(first);
        turns.Finish(0);
        other.join();

        EXPECT_GT(turns.Frames(0), 100);
        EXPECT_GT(turns.Frames(1), 100);
        EXPECT_EQ(together[0].line, alone[0].line);
        EXPECT_EQ(together[1].line, alone[1].line);
        EXPECT_TRUE(together[0].save == alone[0].save) << "the first game's save differs";
        EXPECT_TRUE(together[1].save == alone[1].save) << "the second game's save differs";
    }
}

}  // namespace
}  // namespace rh
