/*
 * Runs the choice of one or several tokens. Activate() stores the count, prepares text and
 * buttons, calls Setup() to fill the selector that fits the count, and shows the popup.
 * SelectionChanged() copies the selector's state into tokensSelected and decides whether the
 * confirm button is open, and Ok() relies on that button state before it closes. Separately, the
 * popup listens to the manager's blocking layer while enabled and fades itself out during a press.
 */
#include "tokens/TokensSelectingPopup.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/OpacityGroup.h"
#include "shell/AppText.h"
#include "shell/ItemsSelector.h"
#include "shell/ItemsSelectorMulti.h"
#include "shell/PopupsManager.h"
#include "shell/SelectableItem.h"
#include "shell/TutorialHost.h"

namespace rh {

namespace {
std::vector<ISelectableContent*> Contents(const TokenList& tokens) {
    std::vector<ISelectableContent*> out;
    // The catalogue's tokens are shared configuration; the selectors only hand them back.
    for (const Token* t : tokens)
        if (t) out.push_back(const_cast<Token*>(t));
    return out;
}
}  // namespace

void TokensSelectingPopup::Awake() {
    Popup::Awake();
    // The handlers capture a reference to the object beside the raw this pointer, so a click that
    // arrives after the object is gone is dropped before any member is touched.
    const ObjectRef self = Object().Ref();
    if (ButtonClose)
        ButtonClose->OnClick.AddListener([this, self](const ActionArgs&) {
            if (self.Get() && !IsDestroyed()) Ok();
        });
    if (ButtonRandomize)
        ButtonRandomize->OnClick.AddListener([this, self](const ActionArgs&) {
            if (self.Get() && !IsDestroyed()) Randomize();
        });
}

void TokensSelectingPopup::OnEnable() {
    const ObjectRef self = Object().Ref();
    blocking_ = PopupsManager::Instance(GetEngine());
    if (!blocking_) return;
    // Kept so that OnDisable() can tell whether the manager still exists before it disconnects
    // from it.
    blockingRef_ = blocking_->Object().Ref();
    downConnection_ = blocking_->OnBlcockingButtonDown.Connect([this, self] {
        if (self.Get() && !IsDestroyed()) PreviewStart();
    });
    upConnection_ = blocking_->OnBlockingButtonUp.Connect([this, self] {
        if (self.Get() && !IsDestroyed()) PreviewEnd();
    });
}

void TokensSelectingPopup::OnDisable() {
    if (blocking_ && blockingRef_.Get()) {
        blocking_->OnBlcockingButtonDown.Disconnect(downConnection_);
        blocking_->OnBlockingButtonUp.Disconnect(upConnection_);
    }
    blocking_ = nullptr;
    downConnection_ = upConnection_ = 0;
    // A popup disabled during a press no longer receives the release, so the opacity is restored
    // here; otherwise it could come back invisible.
    PreviewEnd();
}

void TokensSelectingPopup::Activate(int count, const TokenList& availableTokens, bool allowRandomize,
                                    Callback okCallback, Callback onRandomize) {
    // Must be set before Setup(), which reads it through IsMulti() to choose the selector.
    tokensToSelect = count;
    randomizeCallback = std::move(onRandomize);
    if (PopupDescription) {
        std::string text = AppText::Parse(GetEngine(), AppText::Translate(GetEngine(), count < 2 ? DescriptionTextSingle : DescriptionTextMulti));
        // "{[count]}": the number of tokens to pick.
        const std::string key = "{[count]}";
        // Replaces each occurrence: with a count of 2, "{[count]} of {[count]}" becomes "2 of 2".
        // The inserted digits cannot contain the key, so searching again from the same position
        // still ends.
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
            text.replace(at, key.size(), std::to_string(count));
        PopupDescription->SetText(std::move(text));
    }
    if (ButtonRandomize) ButtonRandomize->Object().SetActive(allowRandomize);
    Setup(availableTokens);
    if (PopupsManager* manager = PopupsManager::Instance(GetEngine()))
        manager->ShowPopup(Object(), std::move(okCallback), {}, {}, {});
}

void TokensSelectingPopup::Setup(const TokenList& availableTokens) {
    tokensSelected.clear();
    // A new offer starts with nothing chosen, so confirming stays off until SelectionChanged()
    // sees a complete choice.
    if (ButtonClose) ButtonClose->interactable = false;
    const bool multi = IsMulti();
    if (TokensSelectorMulti) TokensSelectorMulti->Object().SetActive(multi);
    if (TokensSelector) TokensSelector->Object().SetActive(!multi);
    if (multi) {
        // The selector not in use is flushed as well as hidden, so it keeps no tokens from an
        // earlier offer.
        if (TokensSelector) TokensSelector->Flush();
        if (TokensSelectorMulti) {
            TokensSelectorMulti->SelectedItemsMax = tokensToSelect;
            TokensSelectorMulti->Setup(Contents(availableTokens));
        }
        return;
    }
    if (TokensSelectorMulti) TokensSelectorMulti->Flush();
    if (!TokensSelector) return;
    if (const TutorialHost* tutorial = TutorialHost::Of(GetEngine()); tutorial && tutorial->IsRunning()) {
        const std::array<bool, 3> slots = tutorial->TokenSlotsOpen();
        TokensSelector->TutorialSetup(Contents(availableTokens), std::vector<bool>(slots.begin(), slots.end()));
    } else {
        TokensSelector->Setup(Contents(availableTokens));
    }
}

// In multi mode isOn is ignored: the list is rebuilt from the selector, and confirming needs
// exactly the asked count, so 1 of 2 keeps the button off. In single mode an item going off is
// ignored, so the earlier choice stands until another item goes on and replaces it.
void TokensSelectingPopup::SelectionChanged(bool isOn) {
    if (IsMulti()) {
        if (!TokensSelectorMulti) return;
        tokensSelected.clear();
        for (ISelectableContent* c : TokensSelectorMulti->ItemsSelected())
            if (const auto* t = dynamic_cast<const Token*>(c)) tokensSelected.push_back(t);
        if (ButtonClose) ButtonClose->interactable = TokensSelectorMulti->ItemsSelectedCount() == tokensToSelect;
        return;
    }
    if (!isOn || !TokensSelector) return;
    if (const auto* t = dynamic_cast<const Token*>(TokensSelector->SelectedContent())) {
        tokensSelected = {t};
        if (ButtonClose) ButtonClose->interactable = true;
    }
}

void TokensSelectingPopup::Ok() {
    // A confirm that is not allowed yet (a press while the button was off) changes nothing.
    if (ButtonClose && !ButtonClose->interactable) return;
    // Only the selectors are emptied here; Ok() itself leaves tokensSelected alone, and the next
    // Setup() clears it.
    if (TokensSelector) TokensSelector->Flush();
    if (TokensSelectorMulti) TokensSelectorMulti->Flush();
    Popup::Ok();
}

void TokensSelectingPopup::Randomize() {
    if (randomizeCallback) randomizeCallback();
}

void TokensSelectingPopup::PreviewStart() {
    // Only the opacity changes. Deactivating the object instead would run OnDisable() and drop the
    // connection that ends the preview.
    if (CanvasGroup) CanvasGroup->alpha = 0.0f;
}

void TokensSelectingPopup::PreviewEnd() {
    if (CanvasGroup) CanvasGroup->alpha = 1.0f;
}

}  // namespace rh
