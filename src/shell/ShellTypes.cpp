#include "shell/ShellTypes.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentBounds.h"
#include "platform/content/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "game/GameSummaryPopup.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "shell/AppQuit.h"
#include "shell/AppText.h"
#include "shell/ButtonText.h"
#include "shell/FadeImage.h"
#include "shell/FlashImage.h"
#include "shell/ItemsSelector.h"
#include "shell/ItemsSelectorMulti.h"
#include "shell/SelectableItem.h"
#include "shell/SelectableBlueprintDrawing.h"
#include "shell/SelectableResource.h"
#include "platform/ui/Toggle.h"
#include "tokens/TokensSelectingPopup.h"
#include "tokens/TokensSelectingTooltip.h"
#include "game/ResourceDisplayUI.h"
#include "shell/LabelOnButton.h"
#include "shell/PopupFields.h"
#include "shell/PopupsManager.h"
#include "shell/TextSetter.h"
#include "shell/CameraOrthoAutoAdjust.h"
#include "shell/CamerasManager.h"
#include "shell/CanvasCameraSetter.h"
#include "shell/StartPanel.h"
#include "platform/tween/Ease.h"
#include "shell/MyTweenColor.h"
#include "shell/MyTweenMove.h"
#include "shell/MyTweenScale.h"
#include "shell/MyTweenScalePunch.h"
#include "shell/TouchFingerSet.h"
#include "shell/TouchFingerTap.h"
#include "shell/TouchFingerUp.h"

namespace rh {

namespace {

template <class T, class Binder> Binder& TweenTiming(Binder& binder) {
    return binder.Field("Time", &T::Time).Field("Delay", &T::Delay).Field("Ease", &T::Ease);
}

void RegisterWidgets(ComponentRegistry& registry) {
    registry.Register<CameraOrthoAutoAdjust>("CameraOrthoAutoAdjust")
        .Field("ScreenSizeReference", &CameraOrthoAutoAdjust::ScreenSizeReference)
        .Action("Adjust", &CameraOrthoAutoAdjust::Adjust);
    registry.Register<CamerasManager>("CamerasManager")
        .Field("DefaultCanvasCamera", &CamerasManager::DefaultCanvasCamera);
    registry.Register<CanvasCameraSetter>("CanvasCameraSetter");
}

void RegisterMenus(ComponentRegistry& registry) {
    registry.Register<AppQuit>("AppQuit").Action("Quit", &AppQuit::Quit);
    registry.Register<StartPanel>("StartPanel")
        .Field("Play", &StartPanel::Play)
        .Field("Resume", &StartPanel::Resume)
        .Field("Quit", &StartPanel::Quit)
        .Field("OnBack", &StartPanel::OnBack)
        .Action("Back", &StartPanel::Back);
}

// Answer handlers are given in code when a popup is shown; they are not content.
void RegisterPopups(ComponentRegistry& registry) {
    registry.Enum<PopupType>({{"Cancel", PopupType::Cancel},
                              {"Ok", PopupType::Ok},
                              {"OkCancel", PopupType::OkCancel},
                              {"YesNo", PopupType::YesNo},
                              {"YesNoCancel", PopupType::YesNoCancel},
                              {"NoButtons", PopupType::NoButtons}});
    auto popup = registry.Register<Popup>("Popup");
    PopupFields<Popup>(popup);
    registry.Register<PopupsManager>("PopupsManager")
        .Field("BackgroundVisibleColor", &PopupsManager::BackgroundVisibleColor)
        .Field("BackgroundHiddenColor", &PopupsManager::BackgroundHiddenColor)
        .Field("Background", &PopupsManager::Background)
        .Field("BlockingBackground", &PopupsManager::BlockingBackground)
        .Field("BuildingPopups", &PopupsManager::BuildingPopups)
        .Field("TokenPopups", &PopupsManager::TokenPopups)
        .Field("TokenSelectorPopup", &PopupsManager::TokenSelectorPopup)
        .Field("TokenSelectingTooltip", &PopupsManager::TokenSelectingTooltip)
        .Field("GameSummaryPopup", &PopupsManager::GameSummaryPopup)
        .Field("TurnEndConfirmationPopup", &PopupsManager::TurnEndConfirmationPopup)
        .Field("TurnEndConfirmationPopupBlueprint", &PopupsManager::TurnEndConfirmationPopupBlueprint)
        .Action("BlockingButtonDown", &PopupsManager::BlockingButtonDown)
        .Action("BlockingButtonUp", &PopupsManager::BlockingButtonUp)
        .Action("OnBlockingButtonTap", &PopupsManager::OnBlockingButtonTap);
    registry.Register<FadeImage>("FadeImage")
        .Field("Image", &FadeImage::Image)
        .Field("DefaultFadeInTween", &FadeImage::DefaultFadeInTween)
        .Field("DefaultFadeOutTween", &FadeImage::DefaultFadeOutTween)
        .Action("FadeOutStart", static_cast<void (FadeImage::*)()>(&FadeImage::FadeOutStart))
        .Action("FadeInStart", static_cast<void (FadeImage::*)()>(&FadeImage::FadeInStart));
    registry.Register<FlashImage>("FlashImage")
        .Field("SrcImage", &FlashImage::SrcImage)
        .Field("FlashMaterial", &FlashImage::FlashMaterial)
        .Field("flashTime", &FlashImage::flashTime)
        .Field("flashEase", &FlashImage::flashEase)
        .Field("StartColor", &FlashImage::StartColor)
        .Field("EndColor", &FlashImage::EndColor)
        .Action("Flash", &FlashImage::Flash);
}

// The selectors and their entries: general toggle lists over contents that token popups and
// building popup contents fill.
void RegisterSelectors(ComponentRegistry& registry) {
    registry.Register<SelectableItem>("SelectableItem")
        .Field("Toggle", &SelectableItem::Toggle)
        .Field("Image", &SelectableItem::Image);
    registry.Register<SelectableBlueprintDrawing>("SelectableBlueprintDrawing")
        .Field("Toggle", &SelectableItem::Toggle)
        .Field("Image", &SelectableItem::Image);
    registry.Register<SelectableResource>("SelectableResource")
        .Field("Toggle", &SelectableItem::Toggle)
        .Field("Image", &SelectableItem::Image)
        .Field("ResourceDisplay", &SelectableResource::ResourceDisplay)
        .Field("PunchTween", &SelectableResource::PunchTween);
    registry.Register<ItemsSelector>("ItemsSelector")
        .Field("SelectableItemTemplate", &ItemsSelector::SelectableItemTemplate)
        .Field("OnSelectionChanged", &ItemsSelector::OnSelectionChanged)
        .Field("ItemSpacing", &ItemsSelector::ItemSpacing)
        .Loader("ItemsPerRow", BoundedField(&ItemsSelector::ItemsPerRow, 0, content_bounds::kListItems))
        .Action("Flush", &ItemsSelector::Flush);
    registry.Register<ItemsSelectorMulti>("ItemsSelectorMulti")
        .Loader("SelectedItemsMax", BoundedField(&ItemsSelectorMulti::SelectedItemsMax, 0, content_bounds::kListItems))
        .Field("SelectableItemTemplate", &ItemsSelectorMulti::SelectableItemTemplate)
        .Field("OnSelectionChanged", &ItemsSelectorMulti::OnSelectionChanged)
        .Field("ItemSpacing", &ItemsSelectorMulti::ItemSpacing)
        .Field("ItemsPerRow", &ItemsSelectorMulti::ItemsPerRow)
        .Action("Flush", &ItemsSelectorMulti::Flush);
}

void RegisterTexts(ComponentRegistry& registry) {
    registry.Register<AppText>("AppText").Field("BuildingLevelRewardTextColor",
                                                &AppText::BuildingLevelRewardTextColor);
    registry.Register<TextSetter>("TextSetter")
        .Field("Term", &TextSetter::Term)
        .Action("SetText", &TextSetter::SetText)
        .Action("ButtonSetText", &TextSetter::ButtonSetText)
        .Action("ButtonResetText", &TextSetter::ButtonResetText);
    registry.Register<ButtonText>("ButtonText");
    registry.Register<LabelOnButton>("LabelOnButton")
        .Field("TextInteractable", &LabelOnButton::TextInteractable)
        .Field("TextNoninteractable", &LabelOnButton::TextNoninteractable)
        .Field("Text", &LabelOnButton::Text)
        .Field("Button", &LabelOnButton::Button);
}

}  // namespace

void RegisterShellTypes(ComponentRegistry& registry) {
    RegisterPopups(registry);
    RegisterTexts(registry);
    RegisterSelectors(registry);
    RegisterWidgets(registry);
    RegisterMenus(registry);
    registry.Register<TouchFingerSet>("TouchFingerSet").Field("OnFingerSet", &TouchFingerSet::OnFingerSet);
    registry.Register<TouchFingerTap>("TouchFingerTap")
        .Field("IsOverlapBlocked", &TouchFingerTap::IsOverlapBlocked)
        .Field("OnTapped", &TouchFingerTap::OnTapped);
    registry.Register<TouchFingerUp>("TouchFingerUp").Field("OnFingerUp", &TouchFingerUp::OnFingerUp);

    std::vector<std::pair<std::string, Ease>> eases;
    for (Ease e : AllEases()) eases.emplace_back(std::string(EaseName(e)), e);
    registry.Enum<Ease>(std::move(eases));

    auto color = registry.RegisterAsset<MyTweenColor>("MyTweenColor");
    TweenTiming<MyTweenColor>(color)
        .Field("FromCurrentColor", &MyTweenColor::FromCurrentColor)
        .Field("SrcColor", &MyTweenColor::SrcColor)
        .Field("DstColor", &MyTweenColor::DstColor);
    auto move = registry.RegisterAsset<MyTweenMove>("MyTweenMove");
    TweenTiming<MyTweenMove>(move).Field("Delta", &MyTweenMove::Delta);
    auto scale = registry.RegisterAsset<MyTweenScale>("MyTweenScale");
    TweenTiming<MyTweenScale>(scale)
        .Field("SrcScale", &MyTweenScale::SrcScale)
        .Field("DestScale", &MyTweenScale::DestScale);
    auto punch = registry.RegisterAsset<MyTweenScalePunch>("MyTweenScalePunch");
    TweenTiming<MyTweenScalePunch>(punch)
        .Field("ResetScaleOnComplete", &MyTweenScalePunch::ResetScaleOnComplete)
        .Field("Punch", &MyTweenScalePunch::Punch)
        .Field("Vibrato", &MyTweenScalePunch::Vibrato)
        .Field("Elasticity", &MyTweenScalePunch::Elasticity);
}

}  // namespace rh
