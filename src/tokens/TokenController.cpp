/*
 * Ties a claimed token to its popup for as long as the controller lives. Setup, for a new claim,
 * and RestoreToken, for a loaded one, both end in PopupSetup, which makes the hidden copy that
 * PopupShow later hands to the popups manager. Saves hold the token's name and not the popup,
 * which is made anew on loading.
 */
#include "tokens/TokenController.h"

#include "platform/content/TemplateLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "shell/PopupsManager.h"
#include "tokens/Token.h"
#include "tokens/TokenPopup.h"
#include "tokens/TokensManager.h"

namespace rh {

void TokenController::Setup(const rh::Token* token) {
    token_ = token;
    PopupSetup();
}

bool TokenController::IsAutoUse() const { return token_ && token_->IsAutoUse; }

void TokenController::PopupSetup() {
    // A popup that is still alive is kept, so a repeated call makes no second copy.
    if (!token_ || !token_->PopupTemplate || popup_.Get()) return;
    PopupsManager* manager = PopupsManager::Instance(GetEngine());
    if (!manager || !manager->TokenPopups) {
        Log::Warning("no TokenPopups in the popups layer; the token '" + token_->Name() + "' has no popup");
        return;
    }
    SceneObject* copy = Instantiate(*token_->PopupTemplate, manager->TokenPopups);
    if (!copy) return;
    popup_ = copy->Ref();
    // The popup gets its controller while the copy is being made, so its texts and buttons are
    // filled before it is first shown.
    if (auto* popup = copy->GetComponent<TokenPopup>()) popup->Setup(this);
    copy->SetActive(false);
}

void TokenController::PopupShow() {
    SceneObject* popup = popup_.Get();
    PopupsManager* manager = PopupsManager::Instance(GetEngine());
    if (popup && manager) manager->ShowPopup(*popup, {}, {}, {}, {});
}

void TokenController::PopupDestroy() {
    // The reference is cleared afterwards, so the call from OnDestroy that follows a Discard finds
    // nothing left to destroy.
    if (SceneObject* popup = popup_.Get()) GetEngine().Destroy(*popup);
    popup_ = {};
}

void TokenController::Discard() {
    PopupDestroy();
    Unregister();
    GetEngine().Destroy(Object());
}

void TokenController::OnDestroy() {
    // The popup lives in the popups layer, outside the empire: a controller destroyed with its
    // empire (a game left) takes it along.
    PopupDestroy();
}

TokenControllerSaveData TokenController::GenerateSaveDataToken() const {
    TokenControllerSaveData data;
    data.Set(GenerateSaveData());
    data.TokenName = token_ ? token_->Name() : std::string();
    return data;
}

void TokenController::RestoreToken(const TokenControllerSaveData& data) {
    // The base part comes first because PopupSetup makes the popup read IsUsed at once for its
    // confirm button.
    Restore(data);
    token_ = TokensManager::TokenFind(GetEngine(), data.TokenName);
    PopupSetup();
}

}  // namespace rh
