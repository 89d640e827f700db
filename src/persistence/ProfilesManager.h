#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "persistence/Profile.h"
#include "platform/scene/Signal.h"

namespace rh {

class PersistentStores;

/// The profiles of one game and the active one (all of the game works on it). The app makes
/// it with the stores and the village-set library's ids and provides it in the engine's
/// services; tests make their own. At most one persisted profile exists per installation,
/// since the profile file has one fixed name.
class ProfilesManager {
public:
    /// villageSetIds: the library's sets in its order (the progress list follows it).
    ProfilesManager(PersistentStores* stores, std::vector<std::int32_t> villageSetIds,
                    Profile::Settings activeSettings = {});

    Profile* ActivePlayerProfile() const { return profiles_.empty() ? nullptr : profiles_.front().get(); }
    std::vector<Profile*> Profiles() const;
    Profile* Find(std::int32_t profileId) const;
    const std::vector<std::int32_t>& VillageSetIds() const { return villageSetIds_; }

    /// Loads every profile (Profile::Start).
    void Start();
    /// Raises OnProfileDataChanged.
    void RefreshTrigger() { OnProfileDataChanged.Emit(); }

    /// Every view of profile data listens while shown and refreshes itself.
    Signal<> OnProfileDataChanged;
    /// The global score rose to this sum (the leaderboard listens).
    Signal<std::int32_t> OnGlobalScoreRaised;

private:
    std::vector<std::int32_t> villageSetIds_;
    std::vector<std::unique_ptr<Profile>> profiles_;
};

}  // namespace rh
