#pragma once

#include "platform/scene/Component.h"

namespace rh {

class ISelectableContent;
class Image;
class Toggle;
class ToggleGroup;

/// One entry of a selector: an on/off control over one content (a die, a resource container,
/// a token). The selector that made it owns the object; the content is owned elsewhere (the
/// dice lists, the treasury, the token catalogue) and outlives the entry.
class SelectableItem : public Component {
public:
    rh::Toggle* Toggle = nullptr;
    rh::Image* Image = nullptr;

    /// Keeps the content and puts the toggle into group (nullptr: none).
    virtual void Setup(ISelectableContent* content, ToggleGroup* group);
    virtual void SetInteractable(bool isInteractable);

    ISelectableContent* Content() const { return content; }
    void SetContent(ISelectableContent* value) { content = value; }
    /// The toggle is on.
    bool IsSelected() const;

protected:
    /// Runs on every change of the toggle; kinds punch or blink their picture.
    virtual void OnSelect(bool isOn) { (void)isOn; }

    ISelectableContent* content = nullptr;

private:
    int toggleListener_ = 0;
};

}  // namespace rh
