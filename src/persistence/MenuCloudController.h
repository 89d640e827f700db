#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace rh {

class CloudPromptController;
class SceneObject;

/// Each time the menu is entered, asks for the cloud profile: the loading indicator shows
/// while the answer is awaited; a profile found is offered in the cloud prompt, and without
/// one the unavailable note shows. The menu stays usable meanwhile: nothing here waits.
///
/// On the menu's panel, so that showing the menu enables it; the check runs on the first
/// frame after that, once the app's profiles are there.
class MenuCloudController : public Component {
public:
    SceneObject* LoadingIndicator = nullptr;
    SceneObject* CloudUnavailablePrompt = nullptr;
    CloudPromptController* CloudAvailablePrompt = nullptr;

    void OnEnteringToMenu();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Answered(bool hasRecord);

    bool checkPending_ = false;
    /// Counts the checks, so that the answer of an older one (the menu left and entered
    /// again meanwhile) is dropped.
    std::uint64_t checkId_ = 0;
};

}  // namespace rh
