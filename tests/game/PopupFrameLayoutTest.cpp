#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace rh {
namespace {

/// Where the stretched `popup_frame` picture draws its header rule, as a share of its height.
constexpr float kHeaderRule = 0.12f;

/// The frame picture's box and the object whose texts it frames (the frame's own object, or
/// its parent when the picture is stretched over it).
struct FramedText {
    std::string where;
    Rect frame;
    Rect text;
};

std::vector<FramedText> TextsOnFrames(SceneObject& root, const std::string& templateName) {
    std::vector<FramedText> found;
    for (Image* image : root.GetComponentsInChildren<Image>(true)) {
        if (image->sprite != "popup_frame") continue;
        const auto* frameRect = image->Object().GetComponent<RectTransform>();
        if (!frameRect) continue;
        const bool stretched = frameRect->anchorMin == Vec2{0.0f, 0.0f} &&
                               frameRect->anchorMax == Vec2{1.0f, 1.0f} &&
                               frameRect->sizeDelta == Vec2{0.0f, 0.0f};
        SceneObject& host =
            stretched && image->Object().Parent() ? *image->Object().Parent() : image->Object();
        for (Label* label : host.GetComponentsInChildren<Label>(true)) {
            // A button's caption sits on its own picture, which covers the rule.
            if (label->Object().GetComponentInParent<Button>()) continue;
            const auto* rect = label->Object().GetComponent<RectTransform>();
            if (!rect) continue;
            found.push_back({templateName + ": " + label->Object().RelativePathFrom(root),
                             frameRect->CanvasRect(), rect->CanvasRect()});
        }
    }
    return found;
}

// The frame picture is stretched, so its header rule lies at a share of each frame's height: a
// text box must lie above it (a title) or below it, never across it.
TEST(PopupFrameLayout, NoTextOfAShippedPopupLiesAcrossItsHeaderRule) {
    ComponentRegistry registry;
    RegisterEngineTypes(registry);
    RegisterGameTypes(registry);
    ContentLoader content(registry);
    ContentFaults faults;
    content.Load(ROLLHAVEN_TEST_CONTENT, faults);
    ASSERT_TRUE(faults.empty()) << faults.front().ToString();
    Engine engine;
    SceneObject& canvas = engine.CreateObject("Canvas");
    canvas.SetActive(false);  // laid out, never woken
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();

    int framed = 0;
    for (const Template* tmpl : content.Templates().All()) {
        SceneObject* copy = content.Templates().Instantiate(*tmpl, &canvas);
        ASSERT_NE(copy, nullptr) << tmpl->Name();
        for (const FramedText& t : TextsOnFrames(*copy, tmpl->Name())) {
            ++framed;
            const float rule = t.frame.y + t.frame.h * kHeaderRule;
            EXPECT_FALSE(t.text.y < rule - 1.0f && t.text.y + t.text.h > rule + 1.0f)
                << t.where << ": text from " << t.text.y - t.frame.y << " to "
                << t.text.y + t.text.h - t.frame.y << " crosses the rule at " << rule - t.frame.y
                << " of a frame " << t.frame.h << " high";
        }
        engine.Destroy(*copy);
    }
    EXPECT_GT(framed, 0) << "the shipped popups were found";
}

}  // namespace
}  // namespace rh
