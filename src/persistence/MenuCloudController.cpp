/*
 * Turns the showing of the menu into one deferred cloud lookup and switches the indicator and the
 * two prompts by its answer. Enabling only sets a flag; the next Update clears it and starts the
 * check, whose callback ends in Answered. Without an active profile the check ends at once, as if
 * nothing had been found.
 */
#include "persistence/MenuCloudController.h"

#include "persistence/CloudPromptController.h"
#include "persistence/ProfilesManager.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneObject.h"

namespace rh {

namespace {
void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void MenuCloudController::OnEnable() { checkPending_ = true; }

void MenuCloudController::Update() {
    if (!checkPending_) return;
    checkPending_ = false;
    OnEnteringToMenu();
}

void MenuCloudController::OnEnteringToMenu() {
    SetShown(LoadingIndicator, true);
    SetShown(CloudUnavailablePrompt, false);
    if (CloudAvailablePrompt) CloudAvailablePrompt->Hide();
    ProfilesManager* profiles = Service<ProfilesManager>();
    Profile* profile = profiles ? profiles->ActivePlayerProfile() : nullptr;
    if (!profile) {
        Answered(false);
        return;
    }
    const std::uint64_t id = ++checkId_;
    const ObjectRef self = Object().Ref();
    profile->CloudSaveTest([this, self, id](std::optional<ProfileData> data) {
        // The reference is asked first, because the other two tests read members of this object.
        // With checkId_ at 2, an answer carrying id 1 is dropped.
        if (!self.Get() || IsDestroyed() || id != checkId_) return;
        if (data && CloudAvailablePrompt) CloudAvailablePrompt->Show(*data);
        Answered(data.has_value());
    });
}

void MenuCloudController::Answered(bool hasRecord) {
    SetShown(LoadingIndicator, false);
    SetShown(CloudUnavailablePrompt, !hasRecord);
}

}  // namespace rh
