/*
 * Puts the build's version macro on the label at start, or 0.0.0 when the build defines none.
 */
#include "shell/AppVersionLabel.h"

#include "platform/ui/Label.h"

#ifndef ROLLHAVEN_VERSION
#define ROLLHAVEN_VERSION "0.0.0"
#endif

namespace rh {

std::string AppVersionLabel::Version() { return ROLLHAVEN_VERSION; }

void AppVersionLabel::Start() {
    if (auto* label = GetComponent<Label>()) label->SetText("v." + Version());
}

}  // namespace rh
