/*
 * Feeds a typed name through one trimming rule, both to enable the button and to create the
 * profile. Enabling the panel subscribes to the input, refreshes the button and sets two flags
 * that the next Update uses up, one for the hint and one for the keyboard focus. Disabling it
 * removes the subscriptions, so each showing has exactly one pair of listeners.
 */
#include "game/ProfileCreatorController.h"

#include "persistence/ProfilesManager.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "shell/MenuHints.h"
#include "shell/MenuPanel.h"

namespace rh {

namespace {
Profile* ActiveProfile(Engine& engine) {
    ProfilesManager* profiles = engine.Services().Find<ProfilesManager>();
    return profiles ? profiles->ActivePlayerProfile() : nullptr;
}
}  // namespace

// Cuts from the first to the last character that is neither space nor tab, keeping inner blanks: "
// New Rome " gives "New Rome". Input of blanks alone gives an empty string, which callers treat as
// no name.
std::string ProfileCreatorController::NickOf(const std::string& input) {
    const auto first = input.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = input.find_last_not_of(" \t");
    return input.substr(first, last - first + 1);
}

void ProfileCreatorController::OnEnable() {
    if (inputField) {
        inputListener_ = inputField->OnValueChanged.AddListener([this](const ActionArgs&) { Refresh(); });
        submitListener_ = inputField->OnSubmit.AddListener([this](const ActionArgs&) { Accept(); });
        focusPending_ = true;
    }
    // The text may already hold a name from an earlier showing, so the button is set without
    // waiting for a change.
    Refresh();
    hintPending_ = true;
}

void ProfileCreatorController::Update() {
    // The hint waits a frame: on the first start this panel shows while the scenes are still
    // waking, before the tutorial that shows hints is up.
    if (hintPending_) {
        hintPending_ = false;
        MenuHints::Show(GetEngine(), MenuHint::Profile);
    }
    if (!focusPending_) return;
    focusPending_ = false;
    if (inputField) inputField->Focus();
}

void ProfileCreatorController::OnDisable() {
    if (inputField) {
        inputField->OnValueChanged.RemoveListener(inputListener_);
        inputField->OnSubmit.RemoveListener(submitListener_);
    }
    // -1 marks no subscription, as before the first enabling.
    inputListener_ = submitListener_ = -1;
}

void ProfileCreatorController::Refresh() {
    if (Continue) Continue->interactable = inputField && !NickOf(inputField->Text()).empty();
}

void ProfileCreatorController::Accept() {
    const std::string nick = inputField ? NickOf(inputField->Text()) : std::string();
    // Submitting from the input does not pass through the button, so the empty name is refused
    // here as well.
    if (nick.empty()) return;
    Profile* profile = ActiveProfile(GetEngine());
    if (!profile) {
        Log::Warning("no profile to name in this game");
        return;
    }
    // When creation is refused the panel stays open and the typed text remains.
    if (!profile->CreateBlank(nick)) return;
    Log::Info("A new profile '" + nick + "' was made");
    if (MainMenu) MainMenu->Show();
}

void ProfileCreatorController::AutoGenerateProfileAndExit() {
    if (!AutoProfileCreating) return;
    Profile* profile = ActiveProfile(GetEngine());
    // The conditions run left to right: an already created profile is left alone, and the menu
    // shows only after creation succeeds.
    if (profile && !profile->IsCreated() && profile->CreateBlank() && MainMenu) MainMenu->Show();
}

}  // namespace rh
