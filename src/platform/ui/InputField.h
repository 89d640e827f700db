#pragma once

#include <cstddef>
#include <string>

#include "platform/scene/ActionList.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Selectable.h"

namespace rh {

/// A one-line text input. A tap on it takes the keyboard focus (one field of the engine has
/// it at a time); while focused it takes the typed text and Backspace from the engine's
/// `KeyInput`, and Return runs `OnSubmit`. The label of `textComponent` shows the text (with a
/// caret while focused); `placeholder` is shown while the text is empty.
///
/// The text is plain: control characters and the markup brackets "<" and ">" are refused
/// (labels read markup), and at most `characterLimit` code points are kept. `OnValueChanged`
/// runs on every change of the text.
class InputField : public Selectable {
public:
    ObjectRef textComponent;
    ObjectRef placeholder;
    std::size_t characterLimit = 20;
    ActionList OnValueChanged;
    ActionList OnSubmit;

    const std::string& Text() const { return text_; }
    /// Takes the accepted part of text (see above); notifies when the text changed.
    void SetText(const std::string& text, bool notify = true);
    void Focus();
    void Unfocus();
    bool IsFocused() const { return focused_; }

    /// The part of utf8 a field accepts, cut at limit code points.
    static std::string Filter(const std::string& utf8, std::size_t limit);

    void PointerUp(Vec2 canvasPoint, bool inside) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Refresh();

    std::string text_;
    bool focused_ = false;
};

}  // namespace rh
