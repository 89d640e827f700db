/*
 * Tests text entry from key events down to the label that shows the text. Keys given to KeyInput
 * between ticks become visible in the next Engine tick, when a focused InputField takes them,
 * filters them and updates its label. Filter is also tested alone, as a static function, on
 * markup, control characters and broken UTF-8.
 */
#include <gtest/gtest.h>

#include "platform/input/KeyInput.h"
#include "platform/scene/Engine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace rh {
namespace {

constexpr float kStep = 1.0f / 60.0f;

TEST(InputField, KeepsPlainTextOnly) {
    struct Case {
        const char* in;
        std::size_t limit;
        const char* out;
    };
    // The escapes are UTF-8 bytes: C3 A9 is one two-byte character and E2 82 AC one three-byte
    // character. FF can't occur in UTF-8, and a lone C3 lacks its second byte.
    const Case cases[] = {
        {"Rollhaven", 20, "Rollhaven"},
        {"<b>Bold</b>", 20, "bBold/b"},           // labels read markup: no brackets
        {"tab\there\nline", 20, "tabhereline"},  // no control characters
        {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", 20, "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"},
        {"\xC3\xA9t\xC3\xA9", 2, "\xC3\xA9t"},  // the limit counts code points, never cuts one
        {"ab\xFF\xC3", 20, "ab"},               // broken bytes dropped
    };
    for (const Case& c : cases) EXPECT_EQ(InputField::Filter(c.in, c.limit), c.out) << c.in;
}

/// A focused field fed through the engine's keyboard, as the window feeds it.
struct Typing {
    Engine engine;
    KeyInput& keys = engine.AddSystem<KeyInput>();
    SceneObject& object = engine.CreateObject("Name");
    InputField& field = object.AddComponent<InputField>();
    Label& text = engine.CreateObject("Text", &object).AddComponent<Label>();
    int changes = 0;
    int submits = 0;

    Typing() {
        field.textComponent = text.Object().Ref();
        field.characterLimit = 5;
        // The listeners hold a pointer to this object, so a Typing has to stay where it was built
        // and not be copied.
        field.OnValueChanged.AddListener([this](const ActionArgs&) { ++changes; });
        field.OnSubmit.AddListener([this](const ActionArgs&) { ++submits; });
    }
};

TEST(InputField, TakesTypedTextAndBackspaceOnlyWhileFocused) {
    Typing t;
    // Text typed without focus is dropped and not saved up: it doesn't show up once the field
    // gains focus below.
    t.keys.Type("abc");
    t.engine.Tick(kStep);
    EXPECT_EQ(t.field.Text(), "") << "not focused";

    t.field.Focus();
    t.keys.Type("ab");
    // Two Type calls before one tick are joined and count as a single change.
    t.keys.Type("c\xC3\xA9");
    t.engine.Tick(kStep);
    EXPECT_EQ(t.field.Text(), "abc\xC3\xA9");
    EXPECT_EQ(t.text.Text(), "abc\xC3\xA9|") << "a caret while focused";
    t.keys.Press(KeyCode::Backspace);
    t.keys.Release(KeyCode::Backspace);
    t.engine.Tick(kStep);
    EXPECT_EQ(t.field.Text(), "abc") << "Backspace takes the whole last character";
    // Three characters are there already, so only "de" of these five fits.
    t.keys.Type("defgh");
    t.engine.Tick(kStep);
    EXPECT_EQ(t.field.Text(), "abcde") << "five characters at most";
    // One change for each frame that altered the text: typing, Backspace, then typing up to the
    // limit.
    EXPECT_EQ(t.changes, 3);
    t.keys.Press(KeyCode::Return);
    t.engine.Tick(kStep);
    EXPECT_EQ(t.submits, 1);

    t.field.Unfocus();
    // No tick in between, so losing focus has to refresh the label at once to remove the caret.
    EXPECT_EQ(t.text.Text(), "abcde");
}

TEST(KeyInput, APressBetweenFramesIsDownOnceAndAConsumedPressIsSeenOnce) {
    Engine engine;
    KeyInput& keys = engine.AddSystem<KeyInput>();
    keys.Press(KeyCode::Escape);
    // Press and release both come before the tick, so the key is no longer held, yet both edges
    // must still be reported for that frame.
    keys.Release(KeyCode::Escape);
    engine.Tick(kStep);
    EXPECT_TRUE(keys.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(keys.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(keys.IsHeld(KeyCode::Escape));
    keys.Consume(KeyCode::Escape);
    EXPECT_FALSE(keys.GetKeyDown(KeyCode::Escape));
    engine.Tick(kStep);
    EXPECT_FALSE(keys.GetKeyUp(KeyCode::Escape)) << "a frame's keys last one frame";

    keys.Press(KeyCode::Return);
    engine.Tick(kStep);
    EXPECT_TRUE(keys.IsHeld(KeyCode::Return));
    // The release may go to another window and not arrive here, which would leave the key stuck
    // down.
    keys.FocusChanged(false);
    engine.Tick(kStep);
    EXPECT_FALSE(keys.IsHeld(KeyCode::Return)) << "losing the focus lets held keys go";
}

}  // namespace
}  // namespace rh
