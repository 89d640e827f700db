/*
 * Sets up a small game for the progression tests: a host with a few named village sets, a stored
 * profile, local game services with a fixed clock and the achievements' configuration. SetUp calls
 * Make for three sets, and a test may call Make again for another number of sets or starting
 * stars. Make replaces the profiles and services and registers the new ones, while the engine and
 * the configuration component are kept.
 */
#pragma once

#include <memory>
#include <vector>

#include "persistence/ProfilesManager.h"
#include "persistence/StoresFixture.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/scene/Engine.h"
#include "progression/AchievementsConfig.h"
#include "progression/ProgressionHost.h"
#include "sheet/BuildingsElementsSet.h"

namespace rh::test {

/// A library of village sets with fixed prices, standing in for the game above the views.
class LibraryHost : public ProgressionHost {
public:
    // In order: the first price, the step for a further open set, the highest price and the total
    // number of sets. With one open set the next costs 10, with two it costs 15.
    VillageUnlockPrices prices{10, 5, 20, 3};
    // Held by pointer so that the addresses given out by VillageSets stay valid while the vector
    // grows. Clearing it ends them.
    std::vector<std::unique_ptr<BuildingsElementsSet>> sets;
    // Set ids in the order they were played; a test reads it to see whether a request got through.
    std::vector<std::int32_t> played;

    VillageUnlockPrices UnlockPrices() const override { return prices; }
    // A set's id is its index here, matching the ids that Make gives to the profiles.
    std::vector<VillageSet> VillageSets() const override {
        std::vector<VillageSet> list;
        for (std::size_t i = 0; i < sets.size(); ++i) list.push_back({static_cast<std::int32_t>(i), sets[i].get()});
        return list;
    }
    // The limit is inclusive: 60 is already the higher rank, 59 is not.
    std::string RankTitle(std::int32_t victoryPoints) const override { return victoryPoints >= 60 ? "Elder" : "Wanderer"; }
    void PlaySet(std::int32_t villageSetId) override { played.push_back(villageSetId); }
};

/// A game with a profile (sets 0 to sets-1, the first open), the local game services in its
/// data folder and the achievements' configuration.
class ProgressionFixture : public StoresFixture {
protected:
    void SetUp() override {
        StoresFixture::SetUp();
        Make(3);
    }
    // Whatever a test took from the profiles, services or sets before this call is invalid after
    // it, since they are rebuilt.
    void Make(int setsNumber, std::int32_t starsOnStart = 0) {
        host.sets.clear();
        std::vector<std::int32_t> ids;
        for (int i = 0; i < setsNumber; ++i) {
            host.sets.push_back(std::make_unique<BuildingsElementsSet>());
            host.sets.back()->Name = "set_" + std::to_string(i);
            ids.push_back(i);
        }
        Profile::Settings settings;
        settings.StarsOnStart = starsOnStart;
        profiles = std::make_unique<ProfilesManager>(stores.get(), ids, settings);
        // Registered again on each call, because the engine would otherwise keep a pointer to the
        // manager that was just replaced.
        engine.Services().Provide<ProfilesManager>(profiles.get());
        engine.Services().Provide<ProgressionHost>(&host);
        // The fixed clock makes recorded dates the same in each run.
        services = std::make_unique<LocalGameServices>(data.Path(), [] { return std::string("2026-12-24 10:00:00"); });
        services->Initialise();
        engine.Services().Provide<GameServices>(services.get());
        // Added once: the engine survives a second Make, and another component would leave two
        // configurations in the scene.
        if (!config) config = &engine.CreateObject("Achievements").AddComponent<AchievementsConfig>();
        // Has to come before the active profile is dereferenced on the next line.
        profiles->Start();
        profiles->ActivePlayerProfile()->CreateBlank("Ada");
    }
    Profile& ActiveProfile() { return *profiles->ActivePlayerProfile(); }
    /// Unlocked achievements, by name.
    std::vector<std::string> Unlocked() const {
        std::vector<std::string> names;
        for (const auto& a : services->Achievements())
            if (a.unlocked) names.push_back(a.name);
        return names;
    }
    // Returns 0 for a name that was not reported, so it cannot tell a missing entry from one
    // without progress.
    double ProgressOf(const std::string& name) const {
        for (const auto& a : services->Achievements())
            if (a.name == name) return a.progress;
        return 0.0;
    }

    // The engine last, so its components leave before the profiles they listen to.
    LibraryHost host;
    std::unique_ptr<ProfilesManager> profiles;
    std::unique_ptr<LocalGameServices> services;
    Engine engine;
    // Owned by the engine's scene; null until the first Make.
    AchievementsConfig* config = nullptr;
};

}  // namespace rh::test
