#pragma once

#include "shell/SelectableItem.h"

namespace rh {

class MyTweenScalePunch;
class ResourceDisplayUI;

/// A selector entry showing a resource container (a treasury stock) with its icon and number.
/// The display is marked eligible while the entry can be pressed.
class SelectableResource : public SelectableItem {
public:
    ResourceDisplayUI* ResourceDisplay = nullptr;
    const MyTweenScalePunch* PunchTween = nullptr;

    /// The content must be a ResourceContainer; anything else leaves the display as it is.
    void Setup(ISelectableContent* content, ToggleGroup* group) override;
    void SetInteractable(bool isInteractable) override;

protected:
    void OnSelect(bool isOn) override;
};

}  // namespace rh
