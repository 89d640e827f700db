// The game's own dice throw (the shipped roller view's four dice, thrown as the roller throws
// them, cocked dice tipped over as the roller does): steps until every die rests, median and
// 99th percentile against the goal of 150 at p99, dice that left the table, dice read while
// not flat on the floor, and the chi-square of the faces (5 degrees of freedom: below 11.07
// is fair at the 5% level). The iteration time is the CPU cost of one throw.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "dice/RollerController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/physics/DiceWorld.h"
#include "platform/random/Random.h"
#include "platform/scene/Engine.h"
#include "game/GameTypes.h"
#include "shell/SequenceExtensions.h"

namespace {

constexpr int kThrows = 2000;
constexpr int kDice = 4;
constexpr double kGoalStepsP99 = 150.0;

bool GameHand(rh::DiceHand& hand) {
    rh::ComponentRegistry registry;
    rh::RegisterEngineTypes(registry);
    rh::RegisterGameTypes(registry);
    rh::ContentLoader content(registry);
    rh::ContentFaults faults;
    content.Load(ROLLHAVEN_BENCH_CONTENT, faults);
    rh::Engine engine;
    const rh::Template* view = content.Templates().Find("RollerView");
    if (!faults.empty() || !view) return false;
    rh::SceneObject* copy = content.Templates().Instantiate(*view, engine, &faults);
    auto* roller = copy ? copy->GetComponent<rh::RollerController>() : nullptr;
    if (!roller) return false;
    hand = roller->Hand();
    return true;
}

void BM_GameThrowToRest(benchmark::State& state) {
    rh::DiceHand hand;
    if (!GameHand(hand)) {
        state.SkipWithError("the shipped roller view could not be built");
        return;
    }
    rh::DiceWorld world;
    rh::Random rng;
    rng.Seed(1);
    std::vector<rh::DieId> dice;
    for (int i = 0; i < kDice; ++i) dice.push_back(world.AddDie());
    // The roller reads the dice at its cut-off whatever their state.
    const int cutOff = static_cast<int>(std::lround(rh::RollerController::kRollCutOffSeconds / world.FixedStep()));

    std::vector<int> steps;
    std::array<int, rh::DieFaces::kCount> counts{};
    int offTable = 0;
    int notFlat = 0;
    for (auto _ : state) {
        std::vector<rh::DieId> places = dice;
        rh::SequenceExtensions::Shuffle(places, rng);
        for (int i = 0; i < kDice; ++i) world.Throw(places[static_cast<std::size_t>(i)], hand.Throw(rng, i));
        int n = 0;
        bool escaped = false;
        while ((!world.AllSleeping() || world.KnockOverCocked() > 0) && n < cutOff) {
            world.Step();
            ++n;
            for (rh::DieId d : dice) escaped = escaped || !world.IsOnTable(d);
        }
        steps.push_back(n);
        offTable += escaped ? 1 : 0;
        for (rh::DieId d : dice) {
            ++counts[static_cast<std::size_t>(world.FaceUp(d))];
            notFlat += world.IsFlatOnFloor(d) ? 0 : 1;
        }
    }

    std::sort(steps.begin(), steps.end());
    const auto at = [&](double q) {
        return static_cast<double>(steps[std::min(steps.size() - 1, static_cast<std::size_t>(q * steps.size()))]);
    };
    const double expected = static_cast<double>(steps.size() * kDice) / rh::DieFaces::kCount;
    double chiSquare = 0.0;
    for (int c : counts) chiSquare += (c - expected) * (c - expected) / expected;
    state.counters["steps_p50"] = at(0.5);
    state.counters["steps_p99"] = at(0.99);
    state.counters["steps_max"] = static_cast<double>(steps.back());
    state.counters["off_table"] = offTable;
    state.counters["not_flat"] = notFlat;
    state.counters["chi_square"] = chiSquare;
    state.counters["value"] = at(0.99);
    state.counters["goal"] = kGoalStepsP99;
    state.SetLabel("steps to rest at p99 of the game's throw");
}
BENCHMARK(BM_GameThrowToRest)->Iterations(kThrows)->Unit(benchmark::kMicrosecond);

}  // namespace
