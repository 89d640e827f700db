#include "dice/RollerCaption.h"

#include "platform/i18n/LocalizationTable.h"
#include "shell/AppText.h"
#include "platform/ui/Label.h"

namespace rh {

void RollerCaption::Retranslate() {
    Label* label = Target ? Target : GetComponent<Label>();
    if (label) label->SetText(AppText::Translate(GetEngine(), Term));
}

void RollerCaption::OnEnable() {
    registeredWith_ = &AppText::Table(GetEngine());
    registeredWith_->Register(*this);
    Retranslate();
}

// The table it registered with, even if the game switched tables meanwhile.
void RollerCaption::OnDisable() {
    if (registeredWith_) registeredWith_->Unregister(*this);
    registeredWith_ = nullptr;
}

}  // namespace rh
