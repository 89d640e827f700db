/*
 * Edits the active profile's name in an input that is filled afresh on each enabling. The
 * listeners are attached first, then Show writes the current name, refreshes the button and asks
 * for focus, which Update gives once. Trimming is borrowed from the profile creator, so both
 * panels agree on what counts as a name.
 */
#include "game/ProfileRenameController.h"

#include "game/ProfileCreatorController.h"
#include "persistence/ProfilesManager.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "shell/MenuPanel.h"

namespace rh {

namespace {
Profile* ActiveProfile(Engine& engine) {
    ProfilesManager* profiles = engine.Services().Find<ProfilesManager>();
    return profiles ? profiles->ActivePlayerProfile() : nullptr;
}
}  // namespace

void ProfileRenameController::OnEnable() {
    if (inputField) {
        inputListener_ = inputField->OnValueChanged.AddListener([this](const ActionArgs&) { Refresh(); });
        submitListener_ = inputField->OnSubmit.AddListener([this](const ActionArgs&) { Accept(); });
    }
    Show();
}

// Uses the ids stored by OnEnable; without this, every reopening would add another pair of
// listeners and Accept would run more than once per submit.
void ProfileRenameController::OnDisable() {
    if (inputField) {
        inputField->OnValueChanged.RemoveListener(inputListener_);
        inputField->OnSubmit.RemoveListener(submitListener_);
    }
    inputListener_ = submitListener_ = -1;
}

void ProfileRenameController::Show() {
    if (inputField) {
        const Profile* profile = ActiveProfile(GetEngine());
        // Without a profile the input is emptied, which leaves the accept button disabled.
        inputField->SetText(profile ? profile->Nick() : std::string(), false);
        focusPending_ = true;
    }
    // Called directly, so the button matches the filled text even if SetText raises no change
    // notice.
    Refresh();
}

void ProfileRenameController::Update() {
    if (!focusPending_) return;
    focusPending_ = false;
    if (inputField) inputField->Focus();
}

void ProfileRenameController::Refresh() {
    if (ButtonAccept)
        ButtonAccept->interactable = inputField && !ProfileCreatorController::NickOf(inputField->Text()).empty();
}

void ProfileRenameController::Accept() {
    const std::string nick = inputField ? ProfileCreatorController::NickOf(inputField->Text()) : std::string();
    // Return in the input can arrive while the button is disabled, so a blank name stops here and
    // the panel stays.
    if (nick.empty()) return;
    // A missing profile only skips the renaming; the panel still goes back to the menu.
    if (Profile* profile = ActiveProfile(GetEngine())) profile->Rename(nick);
    if (BackToMenu) BackToMenu->Show();
}

}  // namespace rh
