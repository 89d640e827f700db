/*
 * Shows an alert through one cached copy of a popup template. Show translates the caption, logs
 * the alert, fills the copy's labels and hands it to the PopupsManager. Logging comes before the
 * manager and the template are looked up, so an alert that cannot be shown is still recorded.
 */
#include "shell/PopupAlert.h"

#include "platform/content/TemplateLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "shell/AppText.h"
#include "shell/PopupsManager.h"

namespace rh {

namespace {
void SetLabel(SceneObject& popup, const char* child, const std::string& text) {
    if (SceneObject* c = popup.FindChild(child))
        if (auto* label = c->GetComponent<Label>()) label->SetText(text);
}
}  // namespace

PopupAlert::PopupAlert(Engine& engine, const TemplateLibrary& templates, std::string templateName)
    : engine_(engine), templates_(templates), templateName_(std::move(templateName)) {}

void PopupAlert::Show(const std::string& captionTerm, const std::string& message) {
    const std::string caption = captionTerm.empty() ? std::string() : AppText::Translate(engine_, captionTerm);
    Log::Info("Alert: " + caption + (message.empty() ? "" : ": " + message));
    const std::string shownCaption = AppText::Parse(engine_, caption);
    PopupsManager* manager = PopupsManager::Instance(engine_);
    if (!manager) return;
    // The link is weak, so once the copy has been destroyed the next alert makes a new one.
    if (!popup_.Get()) {
        SceneObject* copy = templates_.Instantiate(templateName_, &manager->Object());
        if (!copy) {
            Log::Warning("no alert popup template '" + templateName_ + "'");
            return;
        }
        // Stays off until ShowPopup activates it, after its labels are set.
        copy->SetActive(false);
        popup_ = copy->Ref();
    }
    SceneObject& popup = *popup_.Get();
    SetLabel(popup, "Title", shownCaption);
    SetLabel(popup, "Body", message);
    // No handlers are given, so an answer only closes the alert.
    manager->ShowPopup(popup, {}, {}, {}, {});
}

}  // namespace rh
