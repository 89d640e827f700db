/*
 * Builds one profile from the settings it is given and starts it on request. Callers get plain
 * pointers from the list and the lookup, while ownership stays here, so such a pointer must not
 * outlive the manager.
 */
#include "persistence/ProfilesManager.h"

namespace rh {

ProfilesManager::ProfilesManager(PersistentStores* stores, std::vector<std::int32_t> villageSetIds,
                                 Profile::Settings activeSettings)
    : villageSetIds_(std::move(villageSetIds)) {
    // The profile keeps a reference to this manager, so the manager has to stay at one address for
    // as long as the profile lives.
    profiles_.push_back(std::make_unique<Profile>(*this, stores, std::move(activeSettings)));
}

std::vector<Profile*> ProfilesManager::Profiles() const {
    std::vector<Profile*> all;
    for (const auto& profile : profiles_) all.push_back(profile.get());
    return all;
}

Profile* ProfilesManager::Find(std::int32_t profileId) const {
    for (const auto& profile : profiles_) {
        if (profile->Id() == profileId) return profile.get();
    }
    return nullptr;
}

void ProfilesManager::Start() {
    for (const auto& profile : profiles_) profile->Start();
}

}  // namespace rh
