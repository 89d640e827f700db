#pragma once

#include <string>

#include "platform/app/NativeAlert.h"
#include "platform/scene/ObjectRef.h"

namespace rh {

class Engine;
class TemplateLibrary;

/// The alert shown as a popup of the scene's popups layer: a copy of the alert template (made
/// once, kept hidden between alerts) with its "Title" label set to the translated caption and
/// its "Body" label to the message. Without a popups layer or the template the alert goes to
/// the log, so nothing is lost.
class PopupAlert : public NativeAlert {
public:
    PopupAlert(Engine& engine, const TemplateLibrary& templates, std::string templateName = "AlertPopup");

    void Show(const std::string& captionTerm, const std::string& message) override;

private:
    Engine& engine_;
    const TemplateLibrary& templates_;
    std::string templateName_;
    ObjectRef popup_;
};

}  // namespace rh
