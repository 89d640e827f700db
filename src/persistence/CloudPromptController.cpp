/*
 * Fills a prompt from a cloud profile record, keeps that record, and acts on the player's answer.
 * Setup has to run before UseCloud, because the kept record is what the active profile takes over.
 * Both answers hide the prompt and bring the menu panel back.
 */
#include "persistence/CloudPromptController.h"

#include "persistence/PersistentStores.h"
#include "persistence/ProfilesManager.h"
#include "platform/app/NativeAlert.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace rh {

void CloudPromptController::Show(const ProfileData& cloudData) {
    Setup(cloudData);
    Object().SetActive(true);
}

void CloudPromptController::Setup(const ProfileData& cloudData) {
    // Kept as a copy because the answer comes after this call has returned. Hide does not clear
    // it, so Offered still gives the last record afterwards.
    cloudData_ = cloudData;
    if (EmpireName) EmpireName->SetText(cloudData.Nick);
    if (GamesPlayedCounter) GamesPlayedCounter->SetText(std::to_string(cloudData.GamesWon));
    if (GlobalScoreCounter) GlobalScoreCounter->SetText(std::to_string(cloudData.GlobalScore));
}

void CloudPromptController::Hide() { Object().SetActive(false); }

void CloudPromptController::UseCloud() {
    ProfilesManager* profiles = Service<ProfilesManager>();
    Profile* profile = profiles ? profiles->ActivePlayerProfile() : nullptr;
    if (cloudData_ && profile) {
        profile->ProfileDataApply(*cloudData_);
        Log::Info("The cloud profile '" + cloudData_->Nick + "' was taken over");
    }
    Hide();
    if (MainMenu) MainMenu->SetActive(true);
    const PersistentStores* stores = Service<PersistentStores>();
    if (NativeAlert* alert = Service<NativeAlert>(); alert && stores) alert->Show(stores->msgCloudLoadedSuccess, "");
}

void CloudPromptController::UseLocal() {
    Hide();
    if (MainMenu) MainMenu->SetActive(true);
}

}  // namespace rh
