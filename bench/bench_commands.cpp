// The cost of one command given (validate, treasury snapshot, execute; no file save) and of
// one refresh of every registered sheet element through the empire's refresh event, on the
// shipped content with a new game in its empire-expanding stage. Both run on the main thread
// inside a player's tap.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "commands/CommandKind.h"
#include "game/EmpireController.h"
#include "platform/events/GameEvent.h"
#include "platform/events/GameEventListener.h"
#include "game/GamePlayController.h"
#include "persistence/GameSaveManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/app/StandardSystems.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "sheet/EmpireElement.h"
#include "game/GameTypes.h"
#include "treasury/TreasuryController.h"

namespace {

rh::ResourceContainer Wood(rh::EmpireServices& empire, int n) { return {empire.ResourceFind("Wood"), n}; }

// A box that is eligible while unused and one wood is affordable, as a harvesting box tests peons.
class BenchElement : public rh::EmpireElement {
public:
    void StatusRefresh() override {
        isEgible_ = !IsUsed() && rh::EmpireOf(*this).ResourceTest(Wood(rh::EmpireOf(*this), 1), rh::DiscountType::None, true) &&
                    !isLockedInTutorial();
    }
};

struct SpendWood : rh::CommandKind<SpendWood> {
    static constexpr const char* kTypeName = "BenchSpendWood";
    using CommandKind::CommandKind;
    bool Validate() const override {
        return Element() != nullptr && Empire().ResourceTest(Wood(Empire(), 1), rh::DiscountType::None, true);
    }
    void Execute() override {
        TreasurySnapshot();
        Empire().ResourceSink(Wood(Empire(), 1), rh::DiscountType::None, true);
        Empire().VPGain(1, false);
        Element()->UsageIncrease();
    }
    void Undo() override {
        TreasuryRestore();
        Element()->UsageDecrease();
    }
    template <class V>
    void Fields(V& v) {
        Command::Fields(v);
    }
};

struct Game {
    rh::ComponentRegistry registry;
    rh::ContentLoader content{registry};
    rh::Engine engine;
    rh::ContentFaults faults;
    rh::EmpireController* empire = nullptr;
    rh::SceneObject* sheet = nullptr;

    Game() {
        rh::Log::SetEchoToStderr(false);
        rh::StandardSystems::AddTo(engine);
        rh::RegisterEngineTypes(registry);
        rh::RegisterGameTypes(registry);
        content.Load(ROLLHAVEN_BENCH_CONTENT, faults);
        content.Templates().LoadScene("Main", engine, &faults);
        content.Templates().LoadScene("Gameplay", engine, &faults);
        // No data folder: the game's own saves fail quietly and cost nothing measured here.
        // The commands only need the empire and its treasury, not a particular stage.
        rh::GamePlayController::Instance(engine)->GameStart(0, 0, false);
        empire = rh::GamePlayController::Empire(engine);
    }
    // Under an active root of their own: the empire may be hidden while the roller shows, and
    // hidden listeners hear nothing.
    BenchElement& Add(int i) {
        if (!sheet) sheet = &engine.CreateObject("Sheet");
        rh::SceneObject& o = engine.CreateObject("E" + std::to_string(i), sheet);
        auto& e = o.AddComponent<BenchElement>();
        e.Register();
        return e;
    }
};

void BM_CommandGive(benchmark::State& state) {
    Game game;
    BenchElement& box = game.Add(0);
    rh::CommandsManager& manager = game.empire->Commands();
    rh::EmpireOf(game.engine).ResourceGain(Wood(rh::EmpireOf(game.engine), 1 << 30), false);
    int onStack = 0;
    for (auto _ : state) {
        manager.Give(std::make_unique<SpendWood>(box.ID()));
        if (++onStack == 4096) {
            state.PauseTiming();
            manager.CommandsFlush();
            onStack = 0;
            state.ResumeTiming();
        }
    }
    state.SetLabel("validate + snapshot + execute");
}
BENCHMARK(BM_CommandGive)->Unit(benchmark::kMicrosecond);

void BM_RefreshElements(benchmark::State& state) {
    Game game;
    rh::GameEvent* refresh = game.empire->OnRefreshEvent;
    rh::GameEvent local;
    if (!refresh) refresh = &local;
    for (int i = 0; i < state.range(0); ++i) {
        BenchElement& e = game.Add(i);
        auto& listener = e.Object().AddComponent<rh::GameEventListener>();
        listener.Event = refresh;
        listener.SetEnabled(false);
        listener.SetEnabled(true);
        listener.Response.AddListener([&e](const rh::ActionArgs&) { e.StatusRefresh(); });
    }
    if (refresh->ListenerCount() < static_cast<std::size_t>(state.range(0))) {
        state.SkipWithError("the elements do not listen to the refresh event");
        return;
    }
    for (auto _ : state) refresh->Trigger(nullptr);
    state.SetLabel(std::to_string(state.range(0)) + " elements");
}
BENCHMARK(BM_RefreshElements)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
