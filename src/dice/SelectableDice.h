#pragma once

#include "shell/SelectableItem.h"

namespace rh {

class MyTweenScalePunch;

/// A selector entry showing a die: its image is the sprite of the face that is up.
class SelectableDice : public SelectableItem {
public:
    const MyTweenScalePunch* PunchTween = nullptr;

    /// The content must be a Dice; anything else leaves the image as it is.
    void Setup(ISelectableContent* content, ToggleGroup* group) override;

protected:
    void OnSelect(bool isOn) override;
};

}  // namespace rh
