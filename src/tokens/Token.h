#pragma once

#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "shell/ISelectableContent.h"

namespace rh {

class Template;

/// A favor token (configuration asset; its asset name identifies it in saves): a one-round
/// bonus drawn onto the table at a game's start, picked in the token selection and claimed
/// for the round. What it does is its popup.
class Token : public Asset, public ISelectableContent {
public:
    /// Its popup opens by itself in the claiming stage.
    bool IsAutoUse = false;
    /// Sprite name of the token's picture.
    std::string SelectableIcon;
    /// Localised text keys.
    std::string TokenName;
    std::string Description;
    /// The token's popup; none for a token that does nothing when claimed.
    const Template* PopupTemplate = nullptr;
    /// Tokens after which this one is not drawn. One-sided: B is still drawn after this token
    /// unless B lists it too.
    std::vector<const Token*> DontRollWithTokens;

    /// True when the exclusion list or rolledTokens is empty; otherwise false exactly when
    /// some token of rolledTokens is on this token's exclusion list.
    bool IsEgibleForRolling(const std::vector<const Token*>& rolledTokens) const;
};

using TokenList = std::vector<const Token*>;

}  // namespace rh
