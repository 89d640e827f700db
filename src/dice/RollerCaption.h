#pragma once

#include <string>

#include "platform/i18n/LocalizedLabel.h"
#include "platform/scene/Component.h"

namespace rh {

class Label;
class LocalizationTable;

/// A fixed caption of the roller view (the close and roll buttons): shows the translation of
/// `Term` on `Target` (its own object's label when unset) and follows language switches while
/// enabled. Translations come from the game's table (AppText::Table(GetEngine())).
class RollerCaption : public Component, public LocalizedLabel {
public:
    std::string Term;
    Label* Target = nullptr;

    void Retranslate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LocalizationTable* registeredWith_ = nullptr;
};

}  // namespace rh
