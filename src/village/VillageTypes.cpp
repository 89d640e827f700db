/*
 * Registers the village's component types with the content registry, giving each class a text name
 * and binding its members to field names and some methods to action names. BuildingController and
 * BuildingBox go through BindEmpireElement before their own fields are added; the other types are
 * registered directly. Content refers to these texts, so they must stay in step with it even when
 * a C++ member is renamed.
 */
#include "village/VillageTypes.h"

#include "platform/events/GameEvent.h"
#include "sheet/ResourceDisplay.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentBounds.h"
#include "platform/content/Template.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "sheet/ElementColor.h"
#include "sheet/EmpireElementBinding.h"
#include "shell/PopupFields.h"
#include "village/BlueprintUI.h"
#include "village/BuildingBox.h"
#include "village/BuildingController.h"
#include "village/BuildingExclamationMark.h"
#include "village/BuildingLevelCounter.h"
#include "village/BuildingLevelCounterUI.h"
#include "village/VillageController.h"

namespace rh {

void RegisterVillageTypes(ComponentRegistry& registry) {
    // Registered by name alone, with no field or action bound here.
    registry.Register<VillageController>("VillageController");
    // The level methods are bound as plain method pointers, while OnTap goes through a lambda that
    // calls it without arguments. A method pointer carries no default arguments, so the lambda is
    // the form to use for a method that has them or is overloaded.
    BindEmpireElement(registry.Register<BuildingController>("BuildingController"))
        .Field("PopupContentTemplate", &BuildingController::PopupContentTemplate)
        .Field("BuildingName", &BuildingController::BuildingName)
        .Field("BuildingDescription", &BuildingController::BuildingDescription)
        .Field("ImageColor", &BuildingController::ImageColor)
        .Field("ExclamationMarkOn", &BuildingController::ExclamationMarkOn)
        .Field("ExclamationMarkOnFirstUseOnly", &BuildingController::ExclamationMarkOnFirstUseOnly)
        .Field("ExclamationMarkOnFirstUseEver", &BuildingController::ExclamationMarkOnFirstUseEver)
        .Field("LevelCounter", &BuildingController::LevelCounter)
        .Field("ExclamationMark", &BuildingController::ExclamationMark)
        .Field("OnBuildingBuiltOrUpgradeEvent", &BuildingController::OnBuildingBuiltOrUpgradeEvent)
        .Field("OnBuildingUpgradeRevokeEvent", &BuildingController::OnBuildingUpgradeRevokeEvent)
        .Field("OnBuildingStatusChangedEvent", &BuildingController::OnBuildingStatusChangedEvent)
        .Field("BuildingImage", &BuildingController::BuildingImage)
        .Field("CardBackground", &BuildingController::CardBackground)
        .Field("CardColor", &BuildingController::CardColor)
        .Field("PendingMark", &BuildingController::PendingMark)
        .Action("MakeBuiltWorkingOrApplyLevel", &BuildingController::MakeBuiltWorkingOrApplyLevel)
        .Action("LevelPendingUp", &BuildingController::LevelPendingUp)
        .Action("LevelPendingDown", &BuildingController::LevelPendingDown)
        .Action("OnTap", [](BuildingController& b) { b.OnTap(); });
    // Peons has a loader in place of a plain field, so that its limits, 0 and
    // content_bounds::kQuantity, are given along with the member. CommandBuild tests and sinks
    // this number as the box's cost in peons, where a negative value would make no sense.
    BindEmpireElement(registry.Register<BuildingBox>("BuildingBox"))
        .Loader("Peons", BoundedField(&BuildingBox::Peons, 0, content_bounds::kQuantity))
        .Field("ResourcesDisplay", &BuildingBox::ResourcesDisplay)
        .Field("BackgroundColor", &BuildingBox::BackgroundColor)
        .Field("Background", &BuildingBox::Background)
        .Field("CheckMark", &BuildingBox::CheckMark)
        .Field("PeonsCounter", &BuildingBox::PeonsCounter)
        .Action("Built", &BuildingBox::Built);
    // This type and the next both bind a single field called Label, yet they are separate classes
    // with separate names, so content has to name the one it means.
    registry.Register<BuildingLevelCounter>("BuildingLevelCounter").Field("Label", &BuildingLevelCounter::Label);
    registry.Register<BuildingLevelCounterUI>("BuildingLevelCounterUI").Field("Label", &BuildingLevelCounterUI::Label);
    // Amplitude and frequency are bound as fields, so the mark's animation can be tuned in the
    // content without a change to the code.
    registry.Register<BuildingExclamationMark>("BuildingExclamationMark")
        .Field("AnimAmplitude", &BuildingExclamationMark::AnimAmplitude)
        .Field("AnimFrequency", &BuildingExclamationMark::AnimFrequency)
        .Field("Display", &BuildingExclamationMark::Display);
}

}  // namespace rh
