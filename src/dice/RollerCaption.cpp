#include "dice/RollerCaption.h"

#include "platform/i18n/LocalizationTable.h"
#include "platform/ui/Label.h"

namespace rh {

void RollerCaption::Retranslate() {
    Label* label = Target ? Target : GetComponent<Label>();
    if (label) label->SetText(LocalizationTable::Instance().Translate(Term));
}

void RollerCaption::OnEnable() {
    LocalizationTable::Instance().Register(*this);
    Retranslate();
}

void RollerCaption::OnDisable() { LocalizationTable::Instance().Unregister(*this); }

}  // namespace rh
