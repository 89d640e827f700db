#pragma once

#include "shell/SelectableItem.h"

namespace rh {

class Label;
class TokenDisplay;

/// A selector entry showing a favor token: its picture and name, or, flipped, its description.
class SelectableToken : public SelectableItem {
public:
    Label* TokenName = nullptr;
    Label* TokenDescription = nullptr;
    rh::TokenDisplay* TokenDisplay = nullptr;

    /// The content must be a Token. Starts with the description hidden.
    void Setup(ISelectableContent* content, ToggleGroup* group) override;
    /// Picture and name while the description is hidden, the description otherwise.
    void Refresh();
    void Blink();
    void ToggleDescription();
    bool IsDescriptionVisible() const { return isDescriptionVisible; }

protected:
    /// Blinks when turned on; the twinkle follows the selection.
    void OnSelect(bool isOn) override;

private:
    bool isDescriptionVisible = false;
};

}  // namespace rh
