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
#include "dice/SelectableDice.h"
#include "platform/ui/Toggle.h"
#include "shell/MyTweenScalePunch.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Template.h"
#include "platform/render/DiceTableView.h"
#include "platform/render/DieView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "treasury/Resource.h"
#include "shell/MyTweenColor.h"

namespace rh {

void RegisterDiceTypes(ComponentRegistry& registry) {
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

    registry.Register<SelectableDice>("SelectableDice")
        .Field("Toggle", &SelectableItem::Toggle)
        .Field("Image", &SelectableItem::Image)
        .Field("PunchTween", &SelectableDice::PunchTween);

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
        .Field("SpinMax", &RollerController::SpinMax)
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
