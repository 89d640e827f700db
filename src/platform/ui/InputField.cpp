/*
 * Edits a line of text from the engine's key input while the field has focus. Typed and assigned
 * text both go through SetText, which filters it, stores it, redraws and then notifies. Refresh
 * derives the label and placeholder from the text and the focus, so each change of either ends
 * there, except on disabling, where the next OnEnable redraws.
 */
#include "platform/ui/InputField.h"

#include "platform/input/KeyInput.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Utf8.h"
#include "platform/ui/Label.h"

namespace rh {

namespace {

/// The byte length of the UTF-8 sequence that starts with lead, or 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

/// Removes the last code point.
void PopCodePoint(std::string& text) {
    // Drops trailing continuation bytes (10xxxxxx) up to and including the lead byte, so a
    // three-byte character goes as a whole.
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

std::size_t CodePoints(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::string InputField::Filter(const std::string& utf8, std::size_t limit) {
    std::string out;
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size() && count < limit;) {
        const std::size_t n = SequenceLength(static_cast<unsigned char>(utf8[i]));
        // The length check keeps a sequence cut off at the end from being read as whole.
        if (n == 0 || i + n > utf8.size() || !IsValidUtf8(std::string_view(utf8).substr(i, n))) {
            ++i;  // a broken byte is dropped, the rest is kept
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // Only one-byte sequences can be control characters or brackets. Refused ones do not count
        // towards the limit.
        const bool refused = n == 1 && (c < 0x20 || c == 0x7F || c == '<' || c == '>');
        if (!refused) {
            out.append(utf8, i, n);
            ++count;
        }
        i += n;
    }
    return out;
}

void InputField::SetText(const std::string& text, bool notify) {
    std::string accepted = Filter(text, characterLimit);
    if (accepted == text_) {
        // Redraws even when nothing changed, but does not notify.
        Refresh();
        return;
    }
    text_ = std::move(accepted);
    Refresh();
    if (notify) OnValueChanged.Invoke(&Object());
}

void InputField::Focus() {
    if (!IsActiveAndEnabled()) return;
    // The others give up focus first, so one field at most holds it.
    for (InputField* other : GetEngine().FindObjectsOfType<InputField>())
        if (other != this && other->focused_) other->Unfocus();
    focused_ = true;
    Refresh();
}

void InputField::Unfocus() {
    focused_ = false;
    Refresh();
}

void InputField::PointerUp(Vec2 canvasPoint, bool inside) {
    Selectable::PointerUp(canvasPoint, inside);
    if (inside && IsInteractable()) Focus();
}

void InputField::OnEnable() { Refresh(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    focused_ = false;
}

void InputField::Update() {
    if (!focused_ || !IsInteractable()) return;
    const KeyInput* keys = GetEngine().GetSystem<KeyInput>();
    if (!keys) return;
    // Edits a copy, so that SetText can compare it with the old text and notify only on a real
    // change.
    std::string text = text_;
    if (keys->GetKeyDown(KeyCode::Backspace)) PopCodePoint(text);
    // This only asks for room for one more; Filter cuts the surplus. With 19 of 20 taken, typing
    // "abc" adds just "a".
    if (!keys->TypedText().empty() && CodePoints(text) < characterLimit) text += keys->TypedText();
    SetText(text);
    // Comes after SetText, so submit handlers read this frame's typing too.
    if (keys->GetKeyDown(KeyCode::Return)) OnSubmit.Invoke(&Object());
}

void InputField::Refresh() {
    // The caret is added to the label's copy only and never enters text_.
    if (SceneObject* o = textComponent.Get())
        if (auto* label = o->GetComponent<Label>()) label->SetText(focused_ ? text_ + "|" : text_);
    if (SceneObject* p = placeholder.Get()) p->SetActive(text_.empty() && !focused_);
}

}  // namespace rh
