/*
 * Shows the active profile's stars and follows changes between OnEnable and OnDisable.
 */
#include "progression/ProgressStarsCounter.h"

#include <string>

#include "persistence/Profile.h"
#include "platform/ui/Label.h"
#include "progression/IconText.h"
#include "shell/AppText.h"

namespace rh {

void ProgressStarsCounter::Refresh() {
    const Profile* profile = ProfileListener::ActiveProfile(GetEngine());
    if (!profile || !Counter) return;
    Counter->SetText(IconText(GetEngine(), "star", profile->Stars()));
}

void ProgressStarsCounter::OnEnable() {
    listener_.Listen(GetEngine(), [this] { Refresh(); });
    // Listening only reports later changes, so the current count is drawn here once.
    Refresh();
}

void ProgressStarsCounter::OnDisable() { listener_.Stop(); }

}  // namespace rh
