/*
 * Builds one button per waiting token and opens the popup of the one pressed. Activate() fills the
 * list and registers an OK handler with the popups manager. A press stores its controller in
 * chosen_ and calls Ok(), and the handler then takes the controller from there and shows its
 * popup.
 */
#include "tokens/TokensSelectingTooltip.h"

#include "platform/content/TemplateLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "shell/ItemsSelector.h"
#include "shell/PopupsManager.h"
#include "tokens/ButtonTokenChoose.h"
#include "tokens/TokenController.h"

namespace rh {

void TokensSelectingTooltip::Activate(const std::vector<TokenController*>& tokenControllers) {
    Setup(tokenControllers);
    const ObjectRef self = Object().Ref();
    auto chosen = [this, self] {
        if (!self.Get() || IsDestroyed()) return;
        TokenController* controller = chosen_;
        // Cleared before use, so a later OK without a press does not open this token again.
        chosen_ = nullptr;
        // The reference is tested before the raw pointer is followed, since the controller may
        // have gone between the press and this handler.
        if (controller && chosenRef_.Get() && !controller->IsDestroyed()) controller->PopupShow();
    };
    if (PopupsManager* manager = PopupsManager::Instance(GetEngine())) manager->ShowPopup(Object(), chosen, {}, {}, {});
}

void TokensSelectingTooltip::Flush() {
    if (!buttonsParent) return;
    // The children are collected first because destroying them while indexing could shift the list
    // and skip some.
    std::vector<SceneObject*> children;
    for (std::size_t i = 0; i < buttonsParent->ChildCount(); ++i) children.push_back(buttonsParent->Child(i));
    for (SceneObject* child : children) GetEngine().Destroy(*child);
}

void TokensSelectingTooltip::Setup(const std::vector<TokenController*>& tokenControllers) {
    Flush();
    if (!buttonsParent || !tokenButtonTemplate) {
        Log::Warning("TokensSelectingTooltip has no button template or parent");
        return;
    }
    for (TokenController* controller : tokenControllers) {
        SceneObject* copy = Instantiate(*tokenButtonTemplate, buttonsParent);
        auto* button = copy ? copy->GetComponent<ButtonTokenChoose>() : nullptr;
        if (!button || !controller) continue;
        const ObjectRef self = Object().Ref();
        button->Setup(controller->Token(), [this, self, controller] {
            if (!self.Get() || IsDestroyed()) return;
            // The press is the OK answer: the chooser hides, and its OK handler then shows the
            // chosen token's popup.
            chosen_ = controller;
            // Taken together with chosen_, so the handler always checks the object that belongs to
            // the stored pointer.
            chosenRef_ = controller->Object().Ref();
            Ok();
        });
    }
    ArrangeSelectorItems(*buttonsParent, {0.0f, ButtonSpacing}, 1);
}

}  // namespace rh
