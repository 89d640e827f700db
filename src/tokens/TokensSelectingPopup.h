#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/ObjectRef.h"
#include "shell/Popup.h"
#include "tokens/Token.h"

namespace rh {

class Image;
class PopupsManager;
class ItemsSelector;
class ItemsSelectorMulti;
class Label;
class OpacityGroup;

/// The token selection of a round: the tokens on offer in a single selector (one token to
/// pick) or a multi selector (more), a confirm button that opens once the choice is complete,
/// and, when an ability allows it, a re-draw button. While the popups manager's blocking
/// layer is held the whole popup turns transparent, so the player can look at the sheet.
class TokensSelectingPopup : public Popup {
public:
    std::string DescriptionTextSingle;
    std::string DescriptionTextMulti;
    /// The confirm button.
    Button* ButtonClose = nullptr;
    Button* ButtonRandomize = nullptr;
    OpacityGroup* CanvasGroup = nullptr;
    Image* BackgroundImage = nullptr;
    Label* PopupDescription = nullptr;
    ItemsSelector* TokensSelector = nullptr;
    ItemsSelectorMulti* TokensSelectorMulti = nullptr;

    /// Remembers the count and the re-draw answer, sets the texts and the re-draw button,
    /// fills the selectors (Setup) and shows itself through the popups manager with okCallback
    /// as its OK answer.
    void Activate(int tokensToSelect, const TokenList& availableTokens, bool allowRandomize, Callback okCallback,
                  Callback randomizeCallback);
    void Setup(const TokenList& availableTokens);
    void SelectionChanged(bool isOn);
    /// The confirm button: clears both selectors, then closes with OK.
    void Ok() override;
    /// The re-draw button: runs the re-draw answer.
    void Randomize();
    void PreviewStart();
    void PreviewEnd();

    const TokenList& TokensSelected() const { return tokensSelected; }
    int TokensToSelect() const { return tokensToSelect; }
    bool IsMulti() const { return tokensToSelect >= 2; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Callback randomizeCallback;
    int tokensToSelect = 1;
    TokenList tokensSelected;
    /// The popups manager whose blocking layer this popup listens to while enabled.
    PopupsManager* blocking_ = nullptr;
    ObjectRef blockingRef_;
    int downConnection_ = 0;
    int upConnection_ = 0;
};

}  // namespace rh
