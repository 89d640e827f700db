#include "progression/ProgressStarsCounter.h"

#include <string>

#include "persistence/Profile.h"
#include "platform/ui/Label.h"
#include "shell/AppText.h"

namespace rh {

void ProgressStarsCounter::Refresh() {
    const Profile* profile = ProfileListener::ActiveProfile(GetEngine());
    if (!profile || !Counter) return;
    Counter->SetText(AppText::Parse(GetEngine(), AppText::Translate(GetEngine(), "{[star]}")) + " " + std::to_string(profile->Stars()));
}

void ProgressStarsCounter::OnEnable() {
    listener_.Listen(GetEngine(), [this] { Refresh(); });
    Refresh();
}

void ProgressStarsCounter::OnDisable() { listener_.Stop(); }

}  // namespace rh
