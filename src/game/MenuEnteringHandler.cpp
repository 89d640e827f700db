#include "game/MenuEnteringHandler.h"

#include "persistence/ProfilesManager.h"
#include "platform/scene/Engine.h"
#include "shell/MenuPanel.h"

namespace rh {

void MenuEnteringHandler::OnEnable() { OnEnteringToMenu(); }

void MenuEnteringHandler::OnEnteringToMenu() {
    const ProfilesManager* profiles = GetEngine().Services().Find<ProfilesManager>();
    const Profile* profile = profiles ? profiles->ActivePlayerProfile() : nullptr;
    const bool named = !profile || profile->IsCreated() || profile->IsCreationBlocked();
    MenuPanel* panel = named ? MainMenu : ProfileCreator;
    // The cloud check (MenuCloudController on the main menu) starts when that panel shows.
    if (panel) panel->Show();
}

}  // namespace rh
