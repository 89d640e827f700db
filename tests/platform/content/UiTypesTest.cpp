/*
 * Copies templates made of UI and drawing components into a scene and checks that every value in
 * the JSON reaches its field. The main test then clicks a button whose actions change a label, a
 * toggle, a slider, an opacity group and an image, so that actions found by their registered names
 * are seen working across objects. A second test gives values of the wrong kind and expects one
 * fault for each, with the fields left at their defaults. UiContent holds the loaded content and
 * is created before the Engine, so it outlives the scene made from it.
 */
#include <gtest/gtest.h>

#include <set>
#include <nlohmann/json.hpp>

#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/SoundEffect.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/EngineTypes.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/json/JsonText.h"

namespace rh {
namespace {

/// The engine's registry and a library over one template document.
struct UiContent {
    // Declared in the order of dependence: the catalogue refers to the registry, and the library
    // refers to both.
    ComponentRegistry registry;
    AssetCatalogue assets{registry};
    TemplateLibrary templates{registry, assets};
    ContentFaults faults;

    // The engine's own types are registered in place of test types. The image and sound names in
    // the template are plain strings in their components, so no asset document is needed.
    explicit UiContent(const char* json) {
        RegisterEngineTypes(registry);
        assets.SetTemplates(&templates);
        templates.AddDocument(ParseJson(json), "templates/ui.json", faults);
        assets.ResolveAll(faults);
    }
};

// Every UI and world-drawing type with values unlike its defaults, and actions between them.
constexpr const char* kPanel = R"({"templates": [{
    "name": "Panel",
    "components": [
        {"type": "Canvas", "referenceResolution": [720, 1280], "scaleMode": "MatchHeight", "sortingOrder": 3,
         "worldCamera": "Eye"},
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}],
    "children": [
        {"name": "Eye", "components": [{"type": "Camera", "orthographicSize": 4}]},
        {"name": "Art", "components": [
            {"type": "RectTransform", "anchorMin": [0.1, 0.2], "anchorMax": [0.3, 0.4], "pivot": [0, 1],
             "anchoredPosition": [5, 6], "sizeDelta": [7, 8]},
            {"type": "Image", "sprite": "banner", "color": "#FF000080", "fit": "Cover", "raycastTarget": false}]},
        {"name": "Caption", "components": [
            {"type": "Label", "text": "Hello <b>you</b>", "fontSize": 30, "bold": true, "hAlign": "Left",
             "vAlign": "Bottom", "wrap": false, "raycastTarget": true, "lineSpacing": 1.5, "color": "#00FF00"}]},
        {"name": "Go", "components": [
            {"type": "Image"},
            {"type": "SoundEffect", "clip": "confirm", "volume": 0.5, "pitch": 1.25},
            {"type": "Button", "interactable": true, "normalColor": "#101010", "highlightedColor": "#202020",
             "pressedColor": "#303030", "disabledColor": "#40404080", "targetGraphic": "../Art",
             "OnClick": [{"target": "../Caption", "action": "Label.SetText", "arg": "clicked"},
                         {"target": "../Opt", "action": "Toggle.SetIsOn", "arg": true},
                         {"target": "../Volume", "action": "Slider.SetValue", "arg": 7},
                         {"target": "../Fade", "action": "OpacityGroup.SetAlpha", "arg": 0.25},
                         {"target": "../Art", "action": "Image.SetSprite", "arg": "panel"}]}]},
        {"name": "Choices", "components": [{"type": "ToggleGroup", "allowSwitchOff": true}]},
        {"name": "Opt", "components": [
            {"type": "Image"},
            {"type": "Toggle", "group": "../Choices", "checkmark": "Mark",
             "OnValueChanged": [{"target": "../Go", "action": "Button.SetInteractable"}]}],
         "children": [{"name": "Mark"}]},
        {"name": "Other", "components": [{"type": "Toggle", "group": "../Choices", "isOn": true}]},
        {"name": "Volume", "components": [
            {"type": "RectTransform"},
            {"type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 3,
             "fillRect": "Fill", "handleRect": "Handle"}],
         "children": [{"name": "Fill", "components": [{"type": "RectTransform"}]},
                      {"name": "Handle", "components": [{"type": "RectTransform"}]}]},
        {"name": "Fade", "components": [{"type": "OpacityGroup", "alpha": 0.5, "blocksRaycasts": false,
                                         "interactable": false}]},
        {"name": "Tree", "components": [{"type": "SpriteRenderer", "sprite": "field", "size": [2, 3],
                                         "sortingOrder": -1, "color": "#0000FF"}]}
    ]}]})";

// Because the values differ from the defaults, a field that is never read from the document shows
// up as a mismatch. The first half only reads the fresh copy; the click further down changes it,
// so the order of the two halves matters.
TEST(UiTypes, ATemplateOfEveryUiTypeLoadsItsValues) {
    UiContent c(kPanel);
    ASSERT_TRUE(c.faults.empty()) << c.faults.front().ToString();
    Engine engine;
    ContentFaults faults;
    SceneObject* panel = c.templates.Instantiate("Panel", engine, &faults);
    ASSERT_TRUE(faults.empty()) << faults.front().ToString();
    ASSERT_NE(panel, nullptr);

    auto* canvas = panel->GetComponent<Canvas>();
    EXPECT_EQ(canvas->referenceResolution, Vec2(720, 1280));
    EXPECT_EQ(canvas->scaleMode, Canvas::ScaleMode::MatchHeight);
    EXPECT_EQ(canvas->sortingOrder, 3);
    // The document names an object, "Eye", but the field holds a component: the path is followed
    // first, and then the Camera on that object is taken.
    EXPECT_EQ(canvas->worldCamera, panel->FindByPath("Eye")->GetComponent<Camera>());

    SceneObject* art = panel->FindByPath("Art");
    auto* rt = art->GetComponent<RectTransform>();
    // The numbers in the document are doubles and are narrowed to float, which gives the same
    // value as the literal 0.1f. This makes exact comparison possible.
    EXPECT_EQ(rt->anchorMin, Vec2(0.1f, 0.2f));
    EXPECT_EQ(rt->anchorMax, Vec2(0.3f, 0.4f));
    EXPECT_EQ(rt->pivot, Vec2(0, 1));
    EXPECT_EQ(rt->anchoredPosition, Vec2(5, 6));
    EXPECT_EQ(rt->sizeDelta, Vec2(7, 8));
    auto* image = art->GetComponent<Image>();
    EXPECT_EQ(image->sprite, "banner");
    EXPECT_EQ(image->fit, Image::Fit::Cover);
    EXPECT_FALSE(image->raycastTarget);
    // The last two hex digits of "#FF000080" are the alpha: 0x80 is 128, and 128 / 255 is about
    // 0.502.
    EXPECT_NEAR(image->color.a, 128.0f / 255.0f, 1e-6f);

    auto* label = panel->FindByPath("Caption")->GetComponent<Label>();
    EXPECT_EQ(label->Text(), "Hello <b>you</b>");
    EXPECT_FALSE(label->Runs().empty()) << "the text goes through SetText and is parsed";
    EXPECT_EQ(label->fontSize, 30.0f);
    EXPECT_TRUE(label->bold);
    EXPECT_EQ(label->hAlign, Label::HAlign::Left);
    EXPECT_EQ(label->vAlign, Label::VAlign::Bottom);
    EXPECT_FALSE(label->wrap);
    EXPECT_TRUE(label->raycastTarget);
    EXPECT_EQ(label->lineSpacing, 1.5f);
    EXPECT_EQ(label->color, Color(0, 1, 0, 1));

    SceneObject* go = panel->FindByPath("Go");
    auto* button = go->GetComponent<Button>();
    // FromHex gives a result that may be empty, so it is dereferenced; the literals here are well
    // formed. Four different colours make it visible if two of the button's states were swapped.
    EXPECT_EQ(button->normalColor, *Color::FromHex("#101010"));
    EXPECT_EQ(button->highlightedColor, *Color::FromHex("#202020"));
    EXPECT_EQ(button->pressedColor, *Color::FromHex("#303030"));
    EXPECT_EQ(button->disabledColor, *Color::FromHex("#40404080"));
    // The button's own object has an Image as well. Expecting the one on Art shows that the given
    // path decides, and that an Image is accepted where a graphic is asked for.
    EXPECT_EQ(button->targetGraphic, image);
    EXPECT_EQ(button->OnClick.Size(), 5u);
    auto* sound = go->GetComponent<SoundEffect>();
    EXPECT_EQ(sound->clip, "confirm");
    EXPECT_EQ(sound->volume, 0.5f);
    EXPECT_EQ(sound->pitch, 1.25f);

    auto* group = panel->FindByPath("Choices")->GetComponent<ToggleGroup>();
    EXPECT_TRUE(group->allowSwitchOff);
    auto* opt = panel->FindByPath("Opt")->GetComponent<Toggle>();
    auto* other = panel->FindByPath("Other")->GetComponent<Toggle>();
    // Both toggles name the same object by path and must end up with the same group, since the
    // click test below depends on one of them switching the other off.
    EXPECT_EQ(opt->Group(), group);
    EXPECT_EQ(other->Group(), group);
    // Opt does not give isOn and so starts off, while Other is on. This is the state that the
    // click must turn round.
    EXPECT_FALSE(opt->IsOn());
    EXPECT_TRUE(other->IsOn());
    EXPECT_FALSE(panel->FindByPath("Opt/Mark")->ActiveSelf()) << "the checkmark of a toggle that is off is hidden";

    auto* slider = panel->FindByPath("Volume")->GetComponent<Slider>();
    EXPECT_EQ(slider->maxValue, 10.0f);
    EXPECT_TRUE(slider->wholeNumbers);
    EXPECT_EQ(slider->Value(), 3.0f);
    // The two rects are given as paths relative to the slider's object, and Get returns the scene
    // object behind the reference.
    EXPECT_EQ(slider->fillRect.Get(), panel->FindByPath("Volume/Fill"));
    EXPECT_EQ(slider->handleRect.Get(), panel->FindByPath("Volume/Handle"));

    auto* fade = panel->FindByPath("Fade")->GetComponent<OpacityGroup>();
    EXPECT_EQ(fade->alpha, 0.5f);
    EXPECT_FALSE(fade->blocksRaycasts);
    EXPECT_FALSE(fade->interactable);

    auto* tree = panel->FindByPath("Tree")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(tree->sprite, "field");
    EXPECT_EQ(tree->size, Vec2(2, 3));
    EXPECT_EQ(tree->sortingOrder, -1);
    EXPECT_EQ(tree->color, Color(0, 0, 1, 1));

    // The click's actions, each through its registered name. Turning Opt on turns Other off
    // (one group), and Opt's change, with value 1, keeps the button interactable.
    button->Click();
    // The string argument of the first action replaces the whole text, including the markup that
    // was loaded.
    EXPECT_EQ(label->Text(), "clicked");
    EXPECT_TRUE(opt->IsOn());
    EXPECT_FALSE(other->IsOn());
    // The checkmark was hidden while Opt was off, and it must follow the toggle when an action
    // switches it, not only when it is loaded.
    EXPECT_TRUE(panel->FindByPath("Opt/Mark")->ActiveSelf());
    EXPECT_TRUE(button->interactable);
    // 7 lies within the range 0 to 10 and is a whole number, so the slider takes it unchanged.
    EXPECT_EQ(slider->Value(), 7.0f);
    EXPECT_EQ(fade->alpha, 0.25f);
    // The sprite is changed on Art, the same Image that the button uses as its target graphic.
    EXPECT_EQ(image->sprite, "panel");
    // Switching Opt off reports 0 to SetInteractable: the button locks, and a click then does nothing.
    opt->SetIsOn(false);
    // The group's allowSwitchOff lets Opt go off even though Other is off too, leaving no toggle
    // on. The action has no argument of its own, so it takes the toggle's new value.
    EXPECT_FALSE(button->interactable);
    // The label already reads "clicked" from the first click. Without a different text here, a
    // second click that wrongly ran its actions could not be noticed.
    label->SetText("unchanged");
    button->Click();
    EXPECT_EQ(label->Text(), "unchanged");
}

TEST(UiTypes, BadValuesAreFaultsAtTheirPathAndLeaveDefaults) {
    // Five mistakes, each of another sort: a name outside the enum, a number for a text, an enum
    // name in another spelling, a path to an object without the wanted component, and a text for a
    // flag.
    UiContent c(R"({"templates": [{"name": "Bad", "components": [
        {"type": "Image", "fit": "Squash"},
        {"type": "Label", "text": 12, "hAlign": "Centre"}],
        "children": [{"name": "T", "components": [{"type": "Toggle", "group": "..", "isOn": "yes"}]}]}]})");
    ASSERT_TRUE(c.faults.empty()) << c.faults.front().ToString();
    Engine engine;
    ContentFaults faults;
    SceneObject* bad = c.templates.Instantiate("Bad", engine, &faults);
    // Bad fields do not stop the copy from being made; the object arrives with the rest of its
    // content.
    ASSERT_NE(bad, nullptr);
    std::vector<std::string> paths;
    // Paths and reasons are joined only for the failure message, so that a wrong count shows which
    // faults were reported.
    for (const auto& f : faults) paths.push_back(f.path + ": " + f.reason);
    ASSERT_EQ(faults.size(), 5u) << ::testing::PrintToString(paths);
    // A set leaves the order of the faults open. Together with the count of 5 above it also rules
    // out duplicates, as a repeated path would make the set smaller than the expected one.
    std::set<std::string> where;
    for (const auto& f : faults) where.insert(f.path);
    EXPECT_EQ(where, (std::set<std::string>{"/templates/0/components/0/fit", "/templates/0/components/1/text",
                                            "/templates/0/components/1/hAlign",
                                            "/templates/0/children/0/components/0/group",
                                            "/templates/0/children/0/components/0/isOn"}));
    // This line does depend on order: the fault for the first component's fit must come first. Its
    // reason has to list the accepted names, so that an author can correct the document.
    EXPECT_NE(faults[0].reason.find("one of: Stretch, Contain, Cover"), std::string::npos);
    EXPECT_EQ(bad->GetComponent<Image>()->fit, Image::Fit::Stretch);
    EXPECT_EQ(bad->GetComponent<Label>()->Text(), "");
    // "Centre" is not taken as a near match for Center. The field reads Center because that is its
    // default, and the fault listed above is the proof that the text was refused.
    EXPECT_EQ(bad->GetComponent<Label>()->hAlign, Label::HAlign::Center);
    auto* toggle = bad->FindByPath("T")->GetComponent<Toggle>();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(toggle->Group(), nullptr) << "'..' holds no toggle group";
}

}  // namespace
}  // namespace rh
