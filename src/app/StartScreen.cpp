/*
 * Builds the start screen in one pass inside the constructor: a canvas root, then background,
 * banner, tagline card, menu and footer as children placed by rect transforms. The helpers above
 * the constructor create the nodes, labels and buttons; the constructor keeps pointers to the
 * parts that the accessors hand out. The buttons get at most a click sound here, so what a press
 * leads to has to be attached through those accessors.
 */
#include "app/StartScreen.h"

#include "platform/audio/AudioBackend.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/RectTransform.h"

namespace rh {

namespace {

constexpr Color kCream{0.984f, 0.957f, 0.902f, 1.0f};
constexpr Color kInk{0.227f, 0.180f, 0.157f, 1.0f};

// The rect transform is added here at once, which lets callers dereference
// GetComponent<RectTransform>() without a null check.
SceneObject& Node(Engine& engine, SceneObject& parent, const char* name) {
    SceneObject& o = engine.CreateObject(name, &parent);
    o.AddComponent<RectTransform>();
    return o;
}

Label& AddLabel(SceneObject& o, const std::string& text, float size, Color color, bool bold = false) {
    auto& label = o.AddComponent<Label>();
    label.SetText(text);
    label.fontSize = size;
    label.color = color;
    label.bold = bold;
    return label;
}

// `y` is the offset from the parent's top edge, since the anchor's second value is 0 there and 1
// at the bottom. The menu passes 1180, 1400 and 1620: steps of 220 for buttons 190 high, leaving
// gaps of 30.
Button& MakeButton(Engine& engine, SceneObject& parent, const char* name, const char* sprite, const std::string& text,
                   float y, Color textColor, AudioBackend* audio, const char* clip) {
    SceneObject& o = Node(engine, parent, name);
    o.GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {620.0f, 190.0f}, {0.0f, y});
    auto& image = o.AddComponent<Image>();
    image.sprite = sprite;
    auto& button = o.AddComponent<Button>();
    // The listener captures both raw pointers, so the audio backend and the clip name must outlive
    // the button; the callers pass string literals for the clip. Without audio no listener is
    // added and the button stays silent.
    if (audio) button.OnClick.AddListener([audio, clip](const ActionArgs&) { audio->PlayEffect(clip); });
    SceneObject& caption = Node(engine, o, "Label");
    // Up a little: the button's lower edge is its shadow.
    caption.GetComponent<RectTransform>()->Stretch(20.0f, 0.0f, 20.0f, 26.0f);
    AddLabel(caption, text, 68.0f, textColor, true);
    return button;
}

}  // namespace

StartScreen::StartScreen(Engine& engine, AudioBackend* audio) {
    SceneObject& root = engine.CreateObject("StartScreen");
    // The members are plain pointers into the engine's object tree. This class has no destructor
    // that removes the objects, and the accessors are valid only while the root and its children
    // exist.
    root_ = &root;
    root.AddComponent<Canvas>();
    root.AddComponent<RectTransform>();

    SceneObject& bg = Node(engine, root, "Background");
    bg.GetComponent<RectTransform>()->Stretch();
    auto& bgImage = bg.AddComponent<Image>();
    bgImage.sprite = "background_village_1";
    bgImage.fit = Image::Fit::Cover;
    // Decorative images opt out of raycasts, so they do not take pointer hits meant for the
    // controls.
    bgImage.raycastTarget = false;

    SceneObject& banner = Node(engine, root, "Banner");
    banner.GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {980.0f, 230.0f}, {0.0f, 300.0f});
    auto& bannerImage = banner.AddComponent<Image>();
    bannerImage.sprite = "banner";
    bannerImage.raycastTarget = false;
    SceneObject& shadow = Node(engine, banner, "TitleShadow");
    // The insets run left, top, right, bottom. Against the title's 0 and 36, a top of 6 and a
    // bottom of 30 keep the same height (230 - 36 = 194) but sit 6 lower; the right inset of -6
    // widens the box by 6 and moves its centre 3 to the right.
    shadow.GetComponent<RectTransform>()->Stretch(0.0f, 6.0f, -6.0f, 30.0f);
    AddLabel(shadow, "Rollhaven", 138.0f, {0.35f, 0.08f, 0.06f, 0.8f}, true).wrap = false;
    SceneObject& title = Node(engine, banner, "Title");
    title.GetComponent<RectTransform>()->Stretch(0.0f, 0.0f, 0.0f, 36.0f);
    AddLabel(title, "Rollhaven", 138.0f, kCream, true).wrap = false;

    SceneObject& card = Node(engine, root, "Tagline");
    card.GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {940.0f, 250.0f}, {0.0f, 560.0f});
    auto& cardImage = card.AddComponent<Image>();
    cardImage.sprite = "panel";
    cardImage.raycastTarget = false;
    SceneObject& tagline = Node(engine, card, "Text");
    tagline.GetComponent<RectTransform>()->Stretch(40.0f, 20.0f, 40.0f, 20.0f);
    tagline_ = &AddLabel(tagline,
                         "Roll the dice, gather <sprite name=\"apple\"> <sprite name=\"wood\"> "
                         "<sprite name=\"stone\"> <sprite name=\"gold\">\n"
                         "and build the finest village for <#FFD23FFF><b>victory <sprite name=\"vp\"></b></color >",
                         46.0f, kCream);

    SceneObject& menu = Node(engine, root, "Menu");
    menu.GetComponent<RectTransform>()->Stretch();
    // The three buttons share this parent, so one opacity group covers them together.
    menu.AddComponent<OpacityGroup>();
    play_ = &MakeButton(engine, menu, "Play", "popup_button", "Play", 1180.0f, kCream, audio, "confirm");
    resume_ = &MakeButton(engine, menu, "Resume", "button_secondary", "Resume", 1400.0f, kInk, audio, "tap");
    quit_ = &MakeButton(engine, menu, "Quit", "button_danger", "Quit", 1620.0f, kCream, audio, "back");

    SceneObject& footer = Node(engine, root, "Footer");
    // Anchored to the bottom edge, so the negative offset lifts the footer 50 above it.
    footer.GetComponent<RectTransform>()->Place({0.5f, 1.0f}, {1000.0f, 80.0f}, {0.0f, -50.0f});
    AddLabel(footer, "<sprite name=\"star\"> 0 stars  <size=80%><#FFFFFFB0>v0.1</color ></size >", 44.0f, kCream);
}

}  // namespace rh
