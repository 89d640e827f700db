/*
 * Finds the profiles manager through the engine's services and holds at most one subscription to
 * its change signal. manager_ and id_ belong together: Stop needs both to disconnect and resets
 * both, so calling it again does nothing.
 */
#include "progression/ProfileListener.h"

#include "persistence/ProfilesManager.h"
#include "platform/scene/Engine.h"

namespace rh {

ProfilesManager* ProfileListener::Profiles(Engine& engine) { return engine.Services().Find<ProfilesManager>(); }

Profile* ProfileListener::ActiveProfile(Engine& engine) {
    ProfilesManager* profiles = Profiles(engine);
    Profile* profile = profiles ? profiles->ActivePlayerProfile() : nullptr;
    return profile && profile->IsCreated() ? profile : nullptr;
}

void ProfileListener::Listen(Engine& engine, std::function<void()> onChange) {
    // Dropping the old subscription first keeps a repeated Listen from running two handlers.
    Stop();
    manager_ = Profiles(engine);
    if (manager_) id_ = manager_->OnProfileDataChanged.Connect(std::move(onChange));
}

void ProfileListener::Stop() {
    if (manager_ && id_ >= 0) manager_->OnProfileDataChanged.Disconnect(id_);
    manager_ = nullptr;
    id_ = -1;
}

}  // namespace rh
