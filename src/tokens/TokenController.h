#pragma once

#include "platform/scene/ObjectRef.h"
#include "sheet/EmpireElement.h"
#include "tokens/TokenControllerSaveData.h"

namespace rh {

class Token;

/// A claimed favor token: a sheet element for the rest of the round (its usage counter says
/// whether it was used), with its popup copied into the popups manager's TokenPopups. Made by
/// the empire from its tokenControllerTemplate; discarded at every round start and end.
class TokenController : public EmpireElement {
public:
    const rh::Token* Token() const { return token_; }
    /// Keeps the token and makes its popup (PopupSetup).
    void Setup(const rh::Token* token);
    /// With a popup template and no popup yet: a copy inside the popups manager's TokenPopups,
    /// its TokenPopup given this controller, hidden.
    void PopupSetup();
    /// Shows the popup, if any, through the popups manager with its own type and no callbacks.
    void PopupShow();
    /// Destroys the popup, leaves the registry (id back to -1) and destroys the controller.
    void Discard();
    /// Nothing to recompute: a token's use is its usage counter.
    void StatusRefresh() override {}

    /// The popup copy, or nullptr.
    SceneObject* Popup() const { return popup_.Get(); }
    bool IsAutoUse() const;

    TokenControllerSaveData GenerateSaveDataToken() const;
    /// The base part, the token found by name (TokensManager::TokenFind), then PopupSetup.
    void RestoreToken(const TokenControllerSaveData& data);

protected:
    void OnDestroy() override;

private:
    void PopupDestroy();

    const rh::Token* token_ = nullptr;
    ObjectRef popup_;
};

}  // namespace rh
