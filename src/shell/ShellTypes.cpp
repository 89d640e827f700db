#include "shell/ShellTypes.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "shell/AppQuit.h"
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

}  // namespace

void RegisterShellTypes(ComponentRegistry& registry) {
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
