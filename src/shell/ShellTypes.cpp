/*
 * Gives content the names by which it can use the shell's C++ types. RegisterShellTypes is the
 * entry point: it runs one helper per family of components, then adds the touch handlers, the ease
 * names and the tween assets itself. A registration ties a type name to a class and chains on the
 * binder it gets back: Field ties a key to a member, Loader does so through a reading function,
 * and Action ties a name to a call. The strings are thus part of the content format, and changing
 * one means changing the content that uses it. The registry is the only state the helpers share.
 */
#include "shell/ShellTypes.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentBounds.h"
#include "platform/content/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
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
#include "platform/ui/Toggle.h"
#include "shell/LabelOnButton.h"
#include "shell/PopupFields.h"
#include "shell/PopupsManager.h"
#include "shell/TextSetter.h"
#include "shell/CameraOrthoAutoAdjust.h"
#include "shell/CamerasManager.h"
#include "shell/CanvasCameraSetter.h"
#include "shell/AppVersionLabel.h"
#include "shell/MyDestroyAfterTime.h"
#include "shell/ButtonColor.h"
#include "shell/LineAnimator.h"
#include "shell/MyRotator.h"
#include "shell/RotateUI.h"
#include "shell/PagesSwitcher.h"
#include "shell/PanelScroller.h"
#include "shell/TextFadeIn.h"
#include "shell/ToggleHiding.h"
#include "shell/ToggleTextColor.h"
#include "platform/ui/ToggleGroup.h"
#include "shell/AudioManager.h"
#include "shell/ButtonSound.h"
#include "shell/KeyButton.h"
#include "shell/KeyQuit.h"
#include "shell/MainMenu.h"
#include "shell/MainSceneLoader.h"
#include "shell/MenuPanel.h"
#include "shell/MenuPanelsManager.h"
#include "shell/ProgressBar.h"
#include "shell/ProgressBarLabel.h"
#include "shell/UISoundPlayer.h"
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

// Binds the three timing keys common to the tween assets and returns the same binder, so an
// asset's own fields can be chained after them. T has to be named at the call because nothing in
// the argument list gives it away, while Binder is deduced. T must have members called Time, Delay
// and Ease, or the call does not compile.
template <class T, class Binder> Binder& TweenTiming(Binder& binder) {
    return binder.Field("Time", &T::Time).Field("Delay", &T::Delay).Field("Ease", &T::Ease);
}

// Binds the general widgets: cameras, paging, panels, toggles, small animations and the tinted
// button. A member added to one of these classes stays out of reach of content until it gets a
// line here.
void RegisterWidgets(ComponentRegistry& registry) {
    // Adjust is bound as an action beside the field, so content can ask for a new adjustment after
    // the reference size has been set.
    registry.Register<CameraOrthoAutoAdjust>("CameraOrthoAutoAdjust")
        .Field("ScreenSizeReference", &CameraOrthoAutoAdjust::ScreenSizeReference)
        .Action("Adjust", &CameraOrthoAutoAdjust::Adjust);
    registry.Register<CamerasManager>("CamerasManager")
        .Field("DefaultCanvasCamera", &CamerasManager::DefaultCanvasCamera);
    // Registered bare: content can attach it by name but finds nothing here to set or call.
    registry.Register<CanvasCameraSetter>("CanvasCameraSetter");
    // Next and Prev are actions on the switcher itself, so any event list in content can call
    // them, not just the two buttons linked through PrevButton and NextButton.
    registry.Register<PagesSwitcher>("PagesSwitcher")
        .Field("PageButtonTemplate", &PagesSwitcher::PageButtonTemplate)
        .Field("PrevButton", &PagesSwitcher::PrevButton)
        .Field("NextButton", &PagesSwitcher::NextButton)
        .Field("Group", &PagesSwitcher::Group)
        .Field("PageLabel", &PagesSwitcher::PageLabel)
        .Action("Next", &PagesSwitcher::Next)
        .Action("Prev", &PagesSwitcher::Prev);
    // Show is bound by member pointer, Hide through a lambda that makes the plain call p.Hide().
    // Unlike a member pointer, such a call can use default arguments or choose among overloads.
    registry.Register<PanelScroller>("PanelScroller")
        .Field("EnteringDelay", &PanelScroller::EnteringDelay)
        .Field("ExitingTime", &PanelScroller::ExitingTime)
        .Field("ExitingEase", &PanelScroller::ExitingEase)
        .Field("SwooshInSound", &PanelScroller::SwooshInSound)
        .Field("SwooshOutSound", &PanelScroller::SwooshOutSound)
        .Action("Show", &PanelScroller::Show)
        .Action("Hide", [](PanelScroller& p) { p.Hide(); });
    // The two keys take lists of scene objects, and ToggleHiding skips null entries in them, so a
    // list with an empty slot still works for the rest.
    registry.Register<ToggleHiding>("ToggleHiding")
        .Field("visibleIfOn", &ToggleHiding::visibleIfOn)
        .Field("visibleIfOff", &ToggleHiding::visibleIfOff);
    // The keys on and off each set a full colour with alpha, not a tint: the component writes the
    // value over the label's colour.
    registry.Register<ToggleTextColor>("ToggleTextColor")
        .Field("on", &ToggleTextColor::on)
        .Field("off", &ToggleTextColor::off)
        .Field("coloredTexts", &ToggleTextColor::coloredTexts);
    // TextFadeIn reads these four values in OnEnable, so a value changed while the object is
    // enabled counts from the next enable on.
    registry.Register<TextFadeIn>("TextFadeIn")
        .Field("FadeInTime", &TextFadeIn::FadeInTime)
        .Field("FadeInDelay", &TextFadeIn::FadeInDelay)
        .Field("FadeInEase", &TextFadeIn::FadeInEase)
        .Field("FinalColor", &TextFadeIn::FinalColor);
    registry.Register<MyDestroyAfterTime>("MyDestroyAfterTime").Field("LifeTime", &MyDestroyAfterTime::LifeTime);
    registry.Register<RotateUI>("RotateUI").Field("rotateAngle", &RotateUI::rotateAngle);
    registry.Register<MyRotator>("MyRotator")
        .Field("localRotationSpeed", &MyRotator::localRotationSpeed)
        .Field("worldRotationSpeed", &MyRotator::worldRotationSpeed)
        .Field("executeInEditMode", &MyRotator::executeInEditMode)
        .Field("unscaledTime", &MyRotator::unscaledTime);
    registry.Register<LineAnimator>("LineAnimator")
        .Field("UVAnimationRateMin", &LineAnimator::UVAnimationRateMin)
        .Field("UVAnimationRateMax", &LineAnimator::UVAnimationRateMax)
        .Field("uvOffset", &LineAnimator::uvOffset)
        .Field("textureName", &LineAnimator::textureName);
    // A button in every way (its fields, its click), tinting all its pictures by state.
    registry.Register<ButtonColor>("ButtonColor")
        .Field("interactable", &Selectable::interactable)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("OnClick", &Button::OnClick)
        .Field("OnPress", &Button::OnPress)
        .Field("OnRelease", &Button::OnRelease)
        .Field("tintByColor", &ButtonColor::tintByColor)
        .Field("colorMultiplier", &ButtonColor::colorMultiplier)
        .Field("fadeDuration", &ButtonColor::fadeDuration)
        .Action("Click", &Button::Click)
        .Action<bool>("SetInteractable", [](ButtonColor& b, bool on) { b.interactable = on; });
}

// Binds the menu's parts: the main menu and its panels, the loading progress, the scene loader,
// the version label and the keyboard helpers.
void RegisterMenus(ComponentRegistry& registry) {
    registry.Register<AppQuit>("AppQuit").Action("Quit", &AppQuit::Quit);
    registry.Register<MainMenu>("MainMenu")
        .Field("Play", &MainMenu::Play)
        .Field("Resume", &MainMenu::Resume)
        .Field("Progress", &MainMenu::Progress)
        .Field("Settings", &MainMenu::Settings)
        .Field("Achievements", &MainMenu::Achievements)
        .Field("Leaderboard", &MainMenu::Leaderboard)
        .Field("Quit", &MainMenu::Quit);
    // OnPanelActivate is the event side and Show the call side of a panel: content fills the first
    // with actions and can name the second as an action elsewhere.
    registry.Register<MenuPanel>("MenuPanel")
        .Field("OnPanelActivate", &MenuPanel::OnPanelActivate)
        .Action("Show", &MenuPanel::Show);
    registry.Register<MenuPanelsManager>("MenuPanelsManager").Field("startingPanel", &MenuPanelsManager::startingPanel);
    // Action<float> declares an action that takes one number. The lambda hands that number on as
    // the sole argument, so the caller in content supplies the fill value.
    registry.Register<ProgressBar>("ProgressBar")
        .Field("fill", &ProgressBar::fill)
        .Action<float>("SetFillPercentage", [](ProgressBar& b, float v) { b.SetFillPercentage(v); });
    // Takes a number in the same way as ProgressBar, so one float event can drive the bar and its
    // label through two bindings.
    registry.Register<ProgressBarLabel>("ProgressBarLabel").Action<float>("SetValue", [](ProgressBarLabel& l, float v) {
        l.SetValue(v);
    });
    registry.Register<MainSceneLoader>("MainSceneLoader")
        .Field("progressBar", &MainSceneLoader::progressBar)
        .Field("progressLabel", &MainSceneLoader::progressLabel)
        .Field("loadingCanvas", &MainSceneLoader::loadingCanvas)
        .Field("Scenes", &MainSceneLoader::Scenes)
        .Field("MenuPath", &MainSceneLoader::MenuPath)
        .Field("FadeInTime", &MainSceneLoader::FadeInTime);
    registry.Register<AppVersionLabel>("AppVersionLabel");
    registry.Register<KeyQuit>("KeyQuit").Field("Key", &KeyQuit::Key);
    // The Button key refers to the member KeyButton::Button, not to the widget class of the same
    // name; the qualified pointer keeps the two apart.
    registry.Register<KeyButton>("KeyButton")
        .Field("Key", &KeyButton::Key)
        .Field("Button", &KeyButton::Button)
        .Action("LogOnClick", &KeyButton::LogOnClick);
}

// Binds the audio manager, whose keys come partly from this list and partly from a table of its
// own, then the sound player that content calls by action and the button sound kinds.
void RegisterAudio(ComponentRegistry& registry) {
    // The binder is kept in a variable because the loop below goes on adding fields to the same
    // type after this chain has ended.
    auto audio = registry.Register<AudioManager>("AudioManager");
    // MusicPlay takes its clip name from the binding in content: Action<std::string> declares the
    // argument and the lambda passes it on alone.
    audio.Field("MusicVolumeFactor", &AudioManager::MusicVolumeFactor)
        .Field("MusicFadeInTime", &AudioManager::MusicFadeInTime)
        .Field("MusicFadeOutTime", &AudioManager::MusicFadeOutTime)
        .Field("MenuTheme", &AudioManager::MenuTheme)
        .Field("ResourceHarvestingSounds", &AudioManager::ResourceHarvestingSounds)
        .Field("ResourceGainSounds", &AudioManager::ResourceGainSounds)
        .Action<std::string>("MusicPlay", [](AudioManager& a, const std::string& clip) { a.MusicPlay(clip); })
        .Action("MusicVolumeUpdate", &AudioManager::MusicVolumeUpdate);
    // Binds each named effect under the name the manager's table gives it, so an effect added to
    // that table becomes settable in content with no change here. These names share one set of
    // keys with the fields listed above.
    for (const auto& [name, member] : AudioManager::NamedEffects()) audio.Field(name, member);
    // This kind has actions and no fields, so a binding chooses a sound by the action it names;
    // what is played is settled in the class, not per object in content.
    registry.Register<UISoundPlayer>("UISoundPlayer")
        .Action("Tap", &UISoundPlayer::Tap)
        .Action("Back", &UISoundPlayer::Back)
        .Action("Confirm", &UISoundPlayer::Confirm)
        .Action("Cancel", &UISoundPlayer::Cancel)
        .Action("Tick", &UISoundPlayer::Tick)
        .Action("Toggle", &UISoundPlayer::Toggle)
        .Action("PanelSwooshIn", &UISoundPlayer::PanelSwooshIn)
        .Action("PanelSwooshOut", &UISoundPlayer::PanelSwooshOut)
        .Action("PopupShow", &UISoundPlayer::PopupShow)
        .Action("PopupHide", &UISoundPlayer::PopupHide)
        .Action("GameplayUndo", &UISoundPlayer::GameplayUndo)
        .Action("GameplayTurnEnd", &UISoundPlayer::GameplayTurnEnd)
        .Action("GameplayClaim", &UISoundPlayer::GameplayClaim);
    // This kind and the four after it bind nothing, so which of the five content attaches is the
    // whole choice; there is no key to adjust one.
    registry.Register<ButtonSoundBack>("ButtonSoundBack");
    registry.Register<ButtonSoundCancel>("ButtonSoundCancel");
    registry.Register<ButtonSoundClaim>("ButtonSoundClaim");
    registry.Register<ButtonSoundConfirm>("ButtonSoundConfirm");
    registry.Register<ButtonSoundTap>("ButtonSoundTap");
}

// Answer handlers are given in code when a popup is shown; they are not content. The manager's
// links to the token chooser and the summary are added by the folders owning those types.
void RegisterPopups(ComponentRegistry& registry) {
    // Content writes a popup type as one of these words and not as a number, so the enumerators
    // may be reordered in C++ without touching content. A new enumerator needs an entry here
    // before content can name it.
    registry.Enum<PopupType>({{"Cancel", PopupType::Cancel},
                              {"Ok", PopupType::Ok},
                              {"OkCancel", PopupType::OkCancel},
                              {"YesNo", PopupType::YesNo},
                              {"YesNoCancel", PopupType::YesNoCancel},
                              {"NoButtons", PopupType::NoButtons}});
    // The popup's fields are bound by a template that takes the component type, so the same list
    // can serve another popup class. It works on a named binder instead of continuing a chain.
    auto popup = registry.Register<Popup>("Popup");
    PopupFields<Popup>(popup);
    // Down, up and tap on the blocking background are three separate actions, so each needs its
    // own binding in content.
    registry.Register<PopupsManager>("PopupsManager")
        .Field("BackgroundVisibleColor", &PopupsManager::BackgroundVisibleColor)
        .Field("BackgroundHiddenColor", &PopupsManager::BackgroundHiddenColor)
        .Field("Background", &PopupsManager::Background)
        .Field("BlockingBackground", &PopupsManager::BlockingBackground)
        .Field("BuildingPopups", &PopupsManager::BuildingPopups)
        .Field("TokenPopups", &PopupsManager::TokenPopups)
        .Field("TurnEndConfirmationPopup", &PopupsManager::TurnEndConfirmationPopup)
        .Field("TurnEndConfirmationPopupBlueprint", &PopupsManager::TurnEndConfirmationPopupBlueprint)
        .Action("BlockingButtonDown", &PopupsManager::BlockingButtonDown)
        .Action("BlockingButtonUp", &PopupsManager::BlockingButtonUp)
        .Action("OnBlockingButtonTap", &PopupsManager::OnBlockingButtonTap);
    // An action without an argument needs a method without parameters. The casts name exactly that
    // form of FadeOutStart and FadeInStart, which settles the choice where a method is overloaded;
    // removing a cast there would make the name ambiguous.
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
    // Only the two links come from content. The selectable content and the toggle group are passed
    // in code through Setup, so they have no key here.
    registry.Register<SelectableItem>("SelectableItem")
        .Field("Toggle", &SelectableItem::Toggle)
        .Field("Image", &SelectableItem::Image);
    // The derived entry lists the two links again, through pointers to the base class's members. A
    // link added to SelectableItem has to be added in both places to be settable on both kinds.
    registry.Register<SelectableBlueprintDrawing>("SelectableBlueprintDrawing")
        .Field("Toggle", &SelectableItem::Toggle)
        .Field("Image", &SelectableItem::Image);
    // ItemsPerRow goes through a loader and not a plain field so that its value is read against
    // limits, 0 and content_bounds::kListItems. The limit comes from the shared content bounds, so
    // changing it there also changes what is accepted here.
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

// Binds the text components: the shared text settings, the setter that translates a term, and the
// labels placed on buttons.
void RegisterTexts(ComponentRegistry& registry) {
    registry.Register<AppText>("AppText").Field("BuildingLevelRewardTextColor",
                                                &AppText::BuildingLevelRewardTextColor);
    // SetText and ButtonSetText run the same code, so either name refreshes the label from Term;
    // ButtonResetText empties it and leaves Term as it is, so a later SetText brings the text
    // back.
    registry.Register<TextSetter>("TextSetter")
        .Field("Term", &TextSetter::Term)
        .Action("SetText", &TextSetter::SetText)
        .Action("ButtonSetText", &TextSetter::ButtonSetText)
        .Action("ButtonResetText", &TextSetter::ButtonResetText);
    registry.Register<ButtonText>("ButtonText");
    // The two texts are separate keys, as are the links to the label and the button, so content
    // has to fill in each one it wants used.
    registry.Register<LabelOnButton>("LabelOnButton")
        .Field("TextInteractable", &LabelOnButton::TextInteractable)
        .Field("TextNoninteractable", &LabelOnButton::TextNoninteractable)
        .Field("Text", &LabelOnButton::Text)
        .Field("Button", &LabelOnButton::Button);
}

}  // namespace

// Adds the shell's types to the given registry and keeps nothing itself. A new family needs its
// helper called from here, as the helpers are private to this source.
void RegisterShellTypes(ComponentRegistry& registry) {
    RegisterPopups(registry);
    RegisterTexts(registry);
    RegisterSelectors(registry);
    RegisterWidgets(registry);
    RegisterMenus(registry);
    RegisterAudio(registry);
    // For the touch handlers only the outgoing event lists and the overlap switch are content.
    // Which finger event a kind follows is fixed by its Source method, so choosing the event means
    // choosing the type.
    registry.Register<TouchFingerSet>("TouchFingerSet").Field("OnFingerSet", &TouchFingerSet::OnFingerSet);
    registry.Register<TouchFingerTap>("TouchFingerTap")
        .Field("IsOverlapBlocked", &TouchFingerTap::IsOverlapBlocked)
        .Field("OnTapped", &TouchFingerTap::OnTapped);
    registry.Register<TouchFingerUp>("TouchFingerUp").Field("OnFingerUp", &TouchFingerUp::OnFingerUp);

    // The ease names are gathered from AllEases and EaseName instead of being typed out as for
    // PopupType, so an ease added to those becomes readable in content without a change here.
    std::vector<std::pair<std::string, Ease>> eases;
    for (Ease e : AllEases()) eases.emplace_back(std::string(EaseName(e)), e);
    // The list is not used again, so it is moved into the call and its strings are not copied.
    registry.Enum<Ease>(std::move(eases));

    // Tweens are registered as assets and not as component kinds. The binder needs a name because
    // TweenTiming takes it by non-const reference, which a temporary cannot bind to.
    auto color = registry.RegisterAsset<MyTweenColor>("MyTweenColor");
    TweenTiming<MyTweenColor>(color)
        .Field("FromCurrentColor", &MyTweenColor::FromCurrentColor)
        .Field("SrcColor", &MyTweenColor::SrcColor)
        .Field("DstColor", &MyTweenColor::DstColor);
    // Three timing keys from TweenTiming plus Delta make four keys for a move: Time, Delay, Ease
    // and Delta.
    auto move = registry.RegisterAsset<MyTweenMove>("MyTweenMove");
    TweenTiming<MyTweenMove>(move).Field("Delta", &MyTweenMove::Delta);
    // The end value is spelled DestScale here but DstColor in the colour tween, so a record cannot
    // be turned from one kind into the other by its prefix alone.
    auto scale = registry.RegisterAsset<MyTweenScale>("MyTweenScale");
    TweenTiming<MyTweenScale>(scale)
        .Field("SrcScale", &MyTweenScale::SrcScale)
        .Field("DestScale", &MyTweenScale::DestScale);
    // The punch has no start or end scale: beside the three timing keys it takes four of its own,
    // seven in all.
    auto punch = registry.RegisterAsset<MyTweenScalePunch>("MyTweenScalePunch");
    TweenTiming<MyTweenScalePunch>(punch)
        .Field("ResetScaleOnComplete", &MyTweenScalePunch::ResetScaleOnComplete)
        .Field("Punch", &MyTweenScalePunch::Punch)
        .Field("Vibrato", &MyTweenScalePunch::Vibrato)
        .Field("Elasticity", &MyTweenScalePunch::Elasticity);
}

}  // namespace rh
