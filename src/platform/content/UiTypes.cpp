/*
 * Declares which UI components content can create by name, with the fields it may set and the
 * actions it may bind to. Enum names are registered first, then each component through a chained
 * TypeBinder. Plain members are written directly, while values that need a setter or limits go
 * through Property or Loader. Controls derived from Selectable get their common entries from one
 * helper before adding their own.
 */
#include "platform/content/UiTypes.h"

#include "platform/audio/SoundEffect.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentBounds.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/input/KeyInput.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace rh {

namespace {

/// The fields every pressable control shares.
template <class T> TypeBinder<T, Component>& SelectableFields(TypeBinder<T, Component>& b) {
    // The members belong to Selectable, but AccessMember casts to T first, so one list serves each
    // control. The word template is needed because b's type depends on T. SetInteractable written
    // without an "arg" takes the caller's first value: 0 disables the control, 1 enables it.
    return b.Field("interactable", &Selectable::interactable)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .template Action<bool>("SetInteractable", [](T& s, bool on) { s.interactable = on; });
}

// Pairs the text for each enumerator with its value. A new enumerator needs a line here to have a
// name in this table.
void RegisterEnums(ComponentRegistry& registry) {
    registry.Enum<Canvas::ScaleMode>({{"FitInside", Canvas::ScaleMode::FitInside},
                                      {"MatchHeight", Canvas::ScaleMode::MatchHeight}});
    registry.Enum<Image::Fit>({{"Stretch", Image::Fit::Stretch},
                               {"Contain", Image::Fit::Contain},
                               {"Cover", Image::Fit::Cover}});
    registry.Enum<Label::HAlign>(
        {{"Left", Label::HAlign::Left}, {"Center", Label::HAlign::Center}, {"Right", Label::HAlign::Right}});
    registry.Enum<KeyCode>({{"None", KeyCode::None},
                            {"Escape", KeyCode::Escape},
                            {"Return", KeyCode::Return},
                            {"Backspace", KeyCode::Backspace},
                            {"Delete", KeyCode::Delete},
                            {"Left", KeyCode::Left},
                            {"Right", KeyCode::Right},
                            {"Home", KeyCode::Home},
                            {"End", KeyCode::End},
                            {"Tab", KeyCode::Tab},
                            {"Space", KeyCode::Space}});
    registry.Enum<Label::VAlign>(
        {{"Top", Label::VAlign::Top}, {"Middle", Label::VAlign::Middle}, {"Bottom", Label::VAlign::Bottom}});
}

}  // namespace

void RegisterUiTypes(ComponentRegistry& registry) {
    RegisterEnums(registry);

    registry.Register<Canvas>("Canvas")
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("scaleMode", &Canvas::scaleMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("worldCamera", &Canvas::worldCamera);
    // A Vec2 is not a number type, so a SetAnchoredPosition entry without an "arg" is a fault at
    // load time; the caller's values cannot stand in for it.
    registry.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Action<Vec2>("SetAnchoredPosition", [](RectTransform& r, Vec2 p) { r.anchoredPosition = p; });
    // columns goes through a loader that carries its limits, 0 and content_bounds::kListItems,
    // whereas cellSize and spacing are decoded straight into their members.
    registry.Register<GridLayout>("GridLayout")
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Loader("columns", BoundedField(&GridLayout::columns, 0, content_bounds::kListItems))
        .Action("Arrange", &GridLayout::Arrange);

    // color and SetColor come from the Graphic base, which Field and Action accept because they
    // check is_base_of rather than an exact class match. SetSprite wraps a plain assignment in a
    // lambda, since sprite has no setter bound here, and its string must come from the entry's
    // "arg".
    registry.Register<Image>("Image")
        .Field("color", &Graphic::color)
        .Field("sprite", &Image::sprite)
        .Field("raycastTarget", &Image::raycastTarget)
        .Field("fit", &Image::fit)
        .Action("SetColor", &Graphic::SetColor)
        .Action<std::string>("SetSprite", [](Image& i, const std::string& s) { i.sprite = s; });
    // text is a Property so that loading passes through SetText, the same function the action
    // calls, instead of writing a member behind its back. A text value that fails to decode never
    // reaches SetText, so the label keeps what it had.
    registry.Register<Label>("Label")
        .Field("color", &Graphic::color)
        .Property("text", &Label::SetText)
        .Loader("fontSize", BoundedField(&Label::fontSize, 0.0f, content_bounds::kFontSize))
        .Field("bold", &Label::bold)
        .Field("hAlign", &Label::hAlign)
        .Field("vAlign", &Label::vAlign)
        .Field("wrap", &Label::wrap)
        .Field("raycastTarget", &Label::raycastTarget)
        .Field("lineSpacing", &Label::lineSpacing)
        .Action("SetColor", &Graphic::SetColor)
        .Action("SetText", &Label::SetText);
    registry.Register<SpriteRenderer>("SpriteRenderer")
        .Field("color", &Graphic::color)
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("size", &SpriteRenderer::size)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Action("SetColor", &Graphic::SetColor)
        .Action<std::string>("SetSprite", [](SpriteRenderer& s, const std::string& name) { s.sprite = name; });

    // The binder is kept in a local because SelectableFields takes it by non-const reference,
    // which a temporary cannot bind to. The helper returns that same binder, so the chain goes on
    // adding to Button's entry.
    auto button = registry.Register<Button>("Button");
    SelectableFields(button)
        .Field("OnClick", &Button::OnClick)
        .Field("OnPress", &Button::OnPress)
        .Field("OnRelease", &Button::OnRelease)
        .Action("Click", &Button::Click);

    // A toggle's state and group go through their setters: joining a group while on turns
    // the group's others off, and content never notifies listeners while a copy is built.
    auto toggle = registry.Register<Toggle>("Toggle");
    // isOn is applied as soon as it decodes, but a group path waits until the copy's paths
    // resolve, so SetGroup sees the loaded state whichever field is written first. A null group
    // calls SetGroup with nullptr at once. Flip has no parameter, so giving it an "arg" is a
    // fault; SetIsOn without one takes the caller's first value, where any nonzero number means
    // on.
    SelectableFields(toggle)
        .Field("OnValueChanged", &Toggle::OnValueChanged)
        .Field("checkmark", &Toggle::checkmark)
        .Property<bool>("isOn", [](Toggle& t, bool on) { t.SetIsOn(on, false); })
        .Property<ToggleGroup*>("group", [](Toggle& t, ToggleGroup* g) { t.SetGroup(g); })
        .Action<bool>("SetIsOn", [](Toggle& t, bool on) { t.SetIsOn(on); })
        .Action("Flip", [](Toggle& t) { t.SetIsOn(!t.IsOn()); });
    registry.Register<ToggleGroup>("ToggleGroup")
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Action("SetAllTogglesOff", [](ToggleGroup& g) { g.SetAllTogglesOff(); });

    auto slider = registry.Register<Slider>("Slider");
    // Loading value passes false as SetValue's second argument, as isOn does for a toggle, while
    // the SetValue action leaves that argument at its default. Bound without an "arg", the action
    // forwards the caller's number, so a caller passing 0.75 sets 0.75.
    SelectableFields(slider)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("OnValueChanged", &Slider::OnValueChanged)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Property<float>("value", [](Slider& s, float v) { s.SetValue(v, false); })
        .Action<float>("SetValue", [](Slider& s, float v) { s.SetValue(v); });

    auto input = registry.Register<InputField>("InputField");
    // The limits for characterLimit are 1 and 256, so 0 lies outside them; the braces make both of
    // them std::size_t rather than int. SetText takes a string and so needs an "arg".
    SelectableFields(input)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Loader("characterLimit", BoundedField(&InputField::characterLimit, std::size_t{1}, std::size_t{256}))
        .Field("OnValueChanged", &InputField::OnValueChanged)
        .Field("OnSubmit", &InputField::OnSubmit)
        .Action("Focus", &InputField::Focus)
        .Action<std::string>("SetText", [](InputField& f, const std::string& t) { f.SetText(t); });

    // SetAlpha accepts a fixed "arg" or, without one, the caller's first value, so a control that
    // passes 0.3 can drive the opacity directly.
    registry.Register<OpacityGroup>("OpacityGroup")
        .Field("alpha", &OpacityGroup::alpha)
        .Field("blocksRaycasts", &OpacityGroup::blocksRaycasts)
        .Field("interactable", &OpacityGroup::interactable)
        .Action<float>("SetAlpha", [](OpacityGroup& g, float a) { g.alpha = a; });

    // Play is held as a member pointer, which fits in the callee's bytes and needs no allocation
    // of its own.
    registry.Register<SoundEffect>("SoundEffect")
        .Field("clip", &SoundEffect::clip)
        .Field("volume", &SoundEffect::volume)
        .Field("pitch", &SoundEffect::pitch)
        .Action("Play", &SoundEffect::Play);
}

}  // namespace rh
