// The cost of a dice throw: how many fixed steps a throw needs before every die sleeps
// (median and 99th percentile over the run), and the CPU time per throw (the iteration time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "platform/physics/DiceWorld.h"
#include "platform/random/Random.h"

namespace {

void BM_DiceThrowToRest(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    rh::DiceWorld world;
    rh::Random rng;
    rng.Seed(1);
    std::vector<rh::DieId> dice;
    for (int i = 0; i < count; ++i) dice.push_back(world.AddDie());
    // The roller reads dice after 2 s whatever their state; allow far more here so the tail shows.
    const int cutOff = static_cast<int>(2.0f / world.FixedStep());
    const int limit = 10 * cutOff;

    std::vector<int> steps;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            world.Throw(dice[static_cast<std::size_t>(i)],
                        rh::DieThrow::Typical(rng, world.Config(),
                                              world.ConfigOf(dice[static_cast<std::size_t>(i)]), i, count));
        int n = 0;
        while (!world.AllSleeping() && n < limit) {
            world.Step();
            ++n;
        }
        steps.push_back(n);
    }

    std::sort(steps.begin(), steps.end());
    const auto at = [&](double q) {
        return static_cast<double>(
            steps[std::min(steps.size() - 1, static_cast<std::size_t>(q * steps.size()))]);
    };
    const auto late = std::count_if(steps.begin(), steps.end(), [&](int n) { return n > cutOff; });
    state.counters["steps_median"] = at(0.5);
    state.counters["steps_p99"] = at(0.99);
    state.counters["steps_max"] = static_cast<double>(steps.back());
    state.counters["late_pct"] = 100.0 * static_cast<double>(late) / static_cast<double>(steps.size());
    state.SetItemsProcessed(static_cast<std::int64_t>(steps.size()));
}
BENCHMARK(BM_DiceThrowToRest)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
