#include "platform/content/UiTypes.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/RectTransform.h"

namespace rh {

void RegisterUiTypes(ComponentRegistry& registry) {
    registry.Enum<Canvas::ScaleMode>({{"FitInside", Canvas::ScaleMode::FitInside},
                                      {"MatchHeight", Canvas::ScaleMode::MatchHeight}});
    registry.Enum<Image::Fit>({{"Stretch", Image::Fit::Stretch}, {"Contain", Image::Fit::Contain},
                               {"Cover", Image::Fit::Cover}});
    registry.Enum<Label::HAlign>(
        {{"Left", Label::HAlign::Left}, {"Center", Label::HAlign::Center}, {"Right", Label::HAlign::Right}});
    registry.Enum<Label::VAlign>(
        {{"Top", Label::VAlign::Top}, {"Middle", Label::VAlign::Middle}, {"Bottom", Label::VAlign::Bottom}});

    registry.Register<Canvas>("Canvas")
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("scaleMode", &Canvas::scaleMode)
        .Field("sortingOrder", &Canvas::sortingOrder);
    registry.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
    registry.Register<Image>("Image")
        .Field("color", &Graphic::color)
        .Field("sprite", &Image::sprite)
        .Field("raycastTarget", &Image::raycastTarget)
        .Field("fit", &Image::fit);
    registry.Register<Label>("Label")
        .Field("color", &Graphic::color)
        .Field("fontSize", &Label::fontSize)
        .Field("bold", &Label::bold)
        .Field("hAlign", &Label::hAlign)
        .Field("vAlign", &Label::vAlign)
        .Field("wrap", &Label::wrap)
        .Field("raycastTarget", &Label::raycastTarget)
        .Field("lineSpacing", &Label::lineSpacing)
        .Action("SetText", &Label::SetText);
    registry.Register<Button>("Button")
        .Field("interactable", &Selectable::interactable)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("OnClick", &Button::OnClick)
        .Action("Click", &Button::Click);
    registry.Register<OpacityGroup>("OpacityGroup")
        .Field("alpha", &OpacityGroup::alpha)
        .Field("blocksRaycasts", &OpacityGroup::blocksRaycasts)
        .Field("interactable", &OpacityGroup::interactable);
}

}  // namespace rh
