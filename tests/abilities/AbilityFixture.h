#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "abilities/AbilityHost.h"
#include "abilities/BuildingModalAbility.h"
#include "dice/DiceResource.h"
#include "dice/DiceWorker.h"
#include "village/VillageFixture.h"

namespace rh::testing_abilities {

/// The abilities' host of a test: it remembers what the abilities hand to the roller and how
/// often the post-roll pass is asked to come back, and shows nothing.
class TestAbilityHost : public AbilityHost {
public:
    struct Roll {
        std::vector<std::shared_ptr<Dice>> dice;
        std::int32_t attempts = 0;
        std::vector<std::shared_ptr<Dice>> preview;
    };
    std::vector<Roll> rolls;
    int substepDecreases = 0;
    bool running = true;

    bool IsGameRunning() const override { return running; }
    void DiceRollSetup(std::vector<std::shared_ptr<Dice>> dices, std::int32_t attempts,
                       std::vector<std::shared_ptr<Dice>> previewDice) override {
        rolls.push_back({std::move(dices), attempts, std::move(previewDice)});
    }
    void DecreaseStageSubstep() override { ++substepDecreases; }
    float VfxDelayCollectFromBuilding() const override { return 0.0f; }
    float VfxDelayCollectDelta() const override { return 0.0f; }
    void VfxHarvest(const Resource*, Vec3, float) override {}
    void VfxSpend(const Resource*, Vec3, Vec3, float) override {}
    void VfxVpCollectMultiple(Vec3, std::int32_t, float) override {}
    void VfxPeonCollect(Vec3, float) override {}
    void VfxBuildingAbilityTxt(Vec3, const std::string&) override {}
};

/// The two answers a modal ability owes the stage machine, counted.
struct Answers {
    int ok = 0;
    int cancel = 0;
    std::function<void()> Ok() {
        return [this] { ++ok; };
    }
    std::function<void()> Cancel() {
        return [this] { ++cancel; };
    }
    int Total() const { return ok + cancel; }
};

/// Resource die faces of the shipped dice, and worker die faces by the peons they give.
enum Face { Apple = 0, Stone = 1, Wood = 2, Gold = 3, Joker = 4, Empty = 5 };
inline int WorkerFace(int peons) { return peons == 5 ? 4 : peons - 1; }

/// The shipped game of the second village set (every building carries a post-roll ability),
/// in its first empire-expanding stage, with a test host in place of the game's: the
/// abilities are driven directly, the round's dice set by each test.
class AbilityFixture : public testing_village::VillageFixture {
protected:
    static constexpr std::int32_t kSecondSet = 1;

    void SetUp() override {
        faults = test::LoadShippedGame(registry, content, engine);
        ASSERT_TRUE(faults.empty()) << faults.front().ToString();
        saves.emplace(engine, folder.Path());
        game = GamePlayController::Instance(engine);
        ASSERT_NE(game, nullptr);
        game->instantRollEnabled = true;
        StartSet(StartingSet());
        engine.Services().Provide<AbilityHost>(&host);
    }
    /// The set the fixture's first game plays.
    virtual std::int32_t StartingSet() const { return kSecondSet; }
    /// A new game of the shipped set (the running one ended), in its first empire-expanding
    /// stage with an empty stock.
    void StartSet(std::int32_t set) {
        if (Empire()) game->GameExit(false);
        engine.Rng().Seed(kSeed);
        game->GameStart(0, set, false);
        ASSERT_NE(Empire(), nullptr);
        ASSERT_TRUE(ReachExpanding());
        Tick();
        Treasury().ResetPeonsResourcesDiscountsBlueprints();
        Empire()->RefreshNow();
    }
    void TearDown() override {
        engine.Services().Withdraw<AbilityHost>(&host);
        VillageFixture::TearDown();
    }

    /// The village's Working, with the round's commands flushed and the building's uses reset,
    /// so that a test starts from a working building nothing can undo.
    BuildingController& Working(const std::string& name, int level = 0) {
        BuildingController& b = VillageFixture::Working(name, level);
        Empire()->Commands().CommandsFlush();
        b.UsageReset();
        return b;
    }
    /// The round's dice, as if just rolled (their results not in the treasury).
    void Dice(const std::vector<int>& resourceFaces, const std::vector<int>& workerPeons) {
        auto* resources = EmpireOf(engine).GetDiceResource();
        auto* workers = EmpireOf(engine).GetDiceWorker();
        resources->clear();
        workers->clear();
        for (int f : resourceFaces) {
            auto d = std::make_shared<DiceResource>();
            d->RolledFace = f;
            d->Bind(engine);
            resources->push_back(d);
        }
        for (int p : workerPeons) {
            auto d = std::make_shared<DiceWorker>();
            d->RolledFace = WorkerFace(p);
            d->Bind(engine);
            workers->push_back(d);
        }
    }
    /// The same, with the results added to the treasury as the stage machine does.
    void Rolled(const std::vector<int>& resourceFaces, const std::vector<int>& workerPeons) {
        Dice(resourceFaces, workerPeons);
        for (const auto& d : *EmpireOf(engine).GetDiceResource())
            if (d->Result().resource && d->Result().Quantity > 0) Treasury().Gain(d->Result(), false);
        for (const auto& d : *EmpireOf(engine).GetDiceWorker()) Treasury().PeonGain(d->Result(), false, PeonAction::Unspecified);
    }
    std::vector<std::shared_ptr<DiceResource>>& ResourceDice() { return *EmpireOf(engine).GetDiceResource(); }
    std::vector<std::shared_ptr<DiceWorker>>& WorkerDice() { return *EmpireOf(engine).GetDiceWorker(); }
    std::int32_t Held(const char* resource) { return Treasury().ResourceQuantity(R(resource)); }

    template <class A>
    A& AbilityOf(BuildingController& b) {
        A* a = b.Object().GetComponent<A>();
        EXPECT_NE(a, nullptr);
        return *a;
    }
    /// The popup the ability opened, come in.
    Popup* ShownPopup() {
        for (int i = 0; i < 120; ++i) {
            if (Popup* p = PopupsManager::ActivePopupIn(engine); p && p->IsVisible()) return p;
            Tick();
        }
        return nullptr;
    }
    /// Lets an answered popup finish hiding, so its callbacks run.
    void Settle() { Tick(60); }

    TestAbilityHost host;
};

}  // namespace rh::testing_abilities
