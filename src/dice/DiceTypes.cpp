#include "dice/DiceTypes.h"

#include "dice/DiceAppearance.h"
#include "dice/DiceDummy.h"
#include "dice/DicePreview.h"
#include "dice/DicePreviewController.h"
#include "dice/DiceResourceConfig.h"
#include "dice/DiceWorkerConfig.h"
#include "dice/RollerCaption.h"
#include "dice/RollerController.h"
#include "dice/RollerShowcase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Template.h"
#include "platform/render/DiceTableView.h"
#include "platform/render/DieView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "shell/MyTweenColor.h"
#include "treasury/Resource.h"

namespace rh {

namespace {

/// The types the dice content stands on that no other subsystem registers yet: the resource
/// asset and the UI controls of the roller view. Each is registered only when the registry
/// doesn't know its name, with the field names their own registration uses, so the roller's
/// content stays valid once the owners register them (and this then does nothing).
void RegisterPrerequisites(ComponentRegistry& registry) {
    if (!registry.FindAssetType("Resource"))
        registry.RegisterAsset<Resource>("Resource")
            .Field("Tag", &Resource::Tag)
            .Field("IsRealResource", &Resource::IsRealResource)
            .Field("Icon", &Resource::Icon)
            .Field("IconInactive", &Resource::IconInactive)
            .Field("HarvestingSfxId", &Resource::HarvestingSfxId)
            .Field("GainSfxId", &Resource::GainSfxId);
    if (!registry.FindComponentType("Canvas"))
        registry.Register<Canvas>("Canvas")
            .Field("referenceResolution", &Canvas::referenceResolution)
            .Field("sortingOrder", &Canvas::sortingOrder);
    if (!registry.FindComponentType("RectTransform"))
        registry.Register<RectTransform>("RectTransform")
            .Field("anchorMin", &RectTransform::anchorMin)
            .Field("anchorMax", &RectTransform::anchorMax)
            .Field("pivot", &RectTransform::pivot)
            .Field("anchoredPosition", &RectTransform::anchoredPosition)
            .Field("sizeDelta", &RectTransform::sizeDelta);
    if (!registry.FindComponentType("Image"))
        registry.Register<Image>("Image")
            .Field("color", &Graphic::color)
            .Field("sprite", &Image::sprite)
            .Field("raycastTarget", &Image::raycastTarget)
            .Action("SetColor", &Graphic::SetColor);
    if (!registry.FindComponentType("Label"))
        registry.Register<Label>("Label")
            .Field("color", &Graphic::color)
            .Field("fontSize", &Label::fontSize)
            .Field("bold", &Label::bold)
            .Field("wrap", &Label::wrap)
            .Action("SetText", &Label::SetText);
    if (!registry.FindComponentType("Button"))
        registry.Register<Button>("Button")
            .Field("interactable", &Selectable::interactable)
            .Field("targetGraphic", &Selectable::targetGraphic)
            .Field("OnClick", &Button::OnClick)
            .Action("Click", &Button::Click);
}

}  // namespace

void RegisterDiceTypes(ComponentRegistry& registry) {
    RegisterPrerequisites(registry);

    registry.RegisterAsset<DiceAppearance>("DiceAppearance").Field("Faces", &DiceAppearance::Faces);
    registry.Register<DiceResourceConfig>("DiceResourceConfig")
        .Field("Appearance", &DiceResourceConfig::Appearance)
        .Field("DummyTemplate", &DiceResourceConfig::DummyTemplate)
        .Field("ResultResources", &DiceResourceConfig::ResultResources)
        .Field("ResultQuantities", &DiceResourceConfig::ResultQuantities);
    registry.Register<DiceWorkerConfig>("DiceWorkerConfig")
        .Field("Appearance", &DiceWorkerConfig::Appearance)
        .Field("DummyTemplate", &DiceWorkerConfig::DummyTemplate)
        .Field("Results", &DiceWorkerConfig::Results);

    // The die's body and view are made at run time; content names only the look.
    registry.Register<DiceDummy>("DiceDummy").Field("Appearance", &DiceDummy::Appearance);
    registry.Register<DieView>("DieView");
    registry.Register<DiceTableView>("DiceTableView")
        .Field("ground", &DiceTableView::ground)
        .Field("groundFill", &DiceTableView::groundFill);

    registry.Register<DicePreview>("DicePreview").Field("preview", &DicePreview::preview);
    registry.Register<DicePreviewController>("DicePreviewController")
        .Field("DicePreviewTemplate", &DicePreviewController::DicePreviewTemplate)
        .Field("Spacing", &DicePreviewController::Spacing)
        .Action("Flush", &DicePreviewController::Flush);
    registry.Register<RollerCaption>("RollerCaption")
        .Field("Term", &RollerCaption::Term)
        .Field("Target", &RollerCaption::Target);

    registry.Register<RollerShowcase>("RollerShowcase").Field("Roller", &RollerShowcase::Roller);
    registry.Register<RollerController>("RollerController")
        .Field("RollTimeScale", &RollerController::RollTimeScale)
        .Field("ForceMin", &RollerController::ForceMin)
        .Field("ForceMax", &RollerController::ForceMax)
        .Field("StartPosition", &RollerController::StartPosition)
        .Field("OffsetY", &RollerController::OffsetY)
        .Field("OffsetX", &RollerController::OffsetX)
        .Field("OffsetZ", &RollerController::OffsetZ)
        .Field("PlacedPosition", &RollerController::PlacedPosition)
        .Field("PlacedOffset", &RollerController::PlacedOffset)
        .Field("ButtonClose", &RollerController::ButtonClose)
        .Field("ButtonRoll", &RollerController::ButtonRoll)
        .Field("ButtonReroll", &RollerController::ButtonReroll)
        .Field("ButtonRerollTxt", &RollerController::ButtonRerollTxt)
        .Field("ButtonRerollLocalizedString", &RollerController::ButtonRerollLocalizedString)
        .Field("GroundMesh", &RollerController::GroundMesh)
        .Field("GroundFillMesh", &RollerController::GroundFillMesh)
        .Field("DicePreviewController", &RollerController::DicePreviewController)
        .Field("FadeInTween", &RollerController::FadeInTween)
        .Field("FadeOutTween", &RollerController::FadeOutTween)
        .Field("RollSfx", &RollerController::RollSfx)
        .Field("ResultSfx", &RollerController::ResultSfx)
        .Action("Roll", &RollerController::Roll)
        .Action("Close", &RollerController::Close)
        .Action("Deactivate", &RollerController::Deactivate)
        .Action("StageDone", &RollerController::StageDone);
}

}  // namespace rh
