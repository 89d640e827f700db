#pragma once

#include <optional>

#include "persistence/ProfileData.h"
#include "platform/scene/Component.h"

namespace rh {

class Label;
class SceneObject;

/// The menu's prompt that offers the cloud profile: its nick, games won and global score, and
/// the choice between taking it over and keeping the local profile.
class CloudPromptController : public Component {
public:
    /// The menu panel shown again after an answer (may be unset).
    SceneObject* MainMenu = nullptr;
    Label* EmpireName = nullptr;
    Label* GlobalScoreCounter = nullptr;
    Label* GamesPlayedCounter = nullptr;

    /// Setup, then shows the prompt.
    void Show(const ProfileData& cloudData);
    /// Keeps the record and fills the labels (the games counter shows GamesWon).
    void Setup(const ProfileData& cloudData);
    void Hide();
    /// The active profile takes the offered record over (saved locally only), the menu comes
    /// back and the success alert is shown.
    void UseCloud();
    /// The local profile stays; nothing is written.
    void UseLocal();

    const std::optional<ProfileData>& Offered() const { return cloudData_; }

private:
    std::optional<ProfileData> cloudData_;
};

}  // namespace rh
