#include "sheet/SheetTypes.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Template.h"
#include "platform/log/Log.h"
#include "progression/VillageTheme.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "sheet/Area2d.h"
#include "sheet/BridgeController.h"
#include "sheet/BuildingStorage.h"
#include "sheet/StackArranger.h"
#include "sheet/StackElement.h"
#include "sheet/StorageBoxUI.h"
#include "sheet/BuildingsElementsSet.h"
#include "sheet/ConstructionBox.h"
#include "sheet/ConstructionsController.h"
#include "sheet/EmpireElementBinding.h"
#include "sheet/FieldController.h"
#include "sheet/FieldsController.h"
#include "sheet/HarvestingBox.h"
#include "sheet/InnerBox.h"
#include "sheet/ElementsLibrary.h"
#include "sheet/ElementsMatrix.h"
#include "sheet/FieldsElementsSet.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "game/GameEvent.h"
#include "game/ResourceDisplay.h"
#include "sheet/ElementColor.h"
#include "sheet/Grid2d.h"
#include "sheet/SOElementsLibrary.h"

namespace rh {

namespace {

// "cells": [columns, rows]. Any other shape keeps the default size, with a warning naming it.
bool CellsOf(const std::vector<std::int32_t>& list, const std::string& owner, GridCells& out) {
    if (list.size() != 2 || list[0] < 0 || list[1] < 0) {
        Log::Warning(owner + ": \"cells\" takes two counts, [columns, rows], neither negative");
        return false;
    }
    out = {list[0], list[1]};
    return true;
}

template <class Set>
void BindSet(TypeBinder<Set, Asset> binder, const std::string& name) {
    binder.Field("ElementsLibrary", &ElementsSet::ElementsLibrary)
        .template Property<std::vector<std::vector<const Template*>>>(
            "Elements", [](Set& s, std::vector<std::vector<const Template*>> columns) { s.SetElements(std::move(columns)); })
        .template Property<std::vector<std::int32_t>>("cells", [name](Set& s, std::vector<std::int32_t> list) {
            GridCells cells;
            if (CellsOf(list, name, cells)) s.SetCells(cells);
        });
}

}  // namespace

void RegisterSheetTypes(ComponentRegistry& registry) {
    registry.Enum<AlignmentH>({{"Left", AlignmentH::Left}, {"Right", AlignmentH::Right}});
    registry.Enum<AlignmentV>({{"Bottom", AlignmentV::Bottom}, {"Top", AlignmentV::Top}});
    registry.Register<Grid2d>("Grid2d")
        .Field("AlignH", &Grid2d::AlignH)
        .Field("AlignV", &Grid2d::AlignV)
        .Property<std::vector<std::int32_t>>("cells",
                                             [](Grid2d& g, std::vector<std::int32_t> list) {
                                                 GridCells cells;
                                                 if (CellsOf(list, "Grid2d", cells)) g.SetCells(cells);
                                             })
        .Property<Vec2>("cellSize", [](Grid2d& g, Vec2 size) { g.SetCellSize(size); })
        .Property<Vec2>("cellGap", [](Grid2d& g, Vec2 gap) { g.SetCellGap(gap); })
        .Action("Arrange", &Grid2d::Arrange);
    registry.Register<ElementsMatrix>("ElementsMatrix");

    registry.RegisterAsset<ElementsLibrary>("ElementsLibrary")
        .Field("Id", &ElementsLibrary::Id)
        .Field("TemplateTag", &ElementsLibrary::TemplateTag)
        .Field("ElementsTemplates", &ElementsLibrary::ElementsTemplates);
    registry.RegisterAsset<SOElementsLibrary>("SOElementsLibrary")
        .Field("Id", &SOElementsLibrary::Id)
        .Field("Elements", &SOElementsLibrary::Elements);
    BindSet(registry.RegisterAsset<FieldsElementsSet>("FieldsElementsSet"), "FieldsElementsSet");
    auto buildings = registry.RegisterAsset<BuildingsElementsSet>("BuildingsElementsSet");
    buildings.Field("Name", &BuildingsElementsSet::Name).Field("Theme", &BuildingsElementsSet::Theme);
    BindSet(buildings, "BuildingsElementsSet");

    RegisterConstructionTypes(registry);
    RegisterFieldTypes(registry);
    RegisterStorageTypes(registry);
}

void RegisterConstructionTypes(ComponentRegistry& registry) {
    registry.Register<ConstructionsController>("ConstructionsController")
        .Field("Grid", &ConstructionsController::Grid)
        .Field("Bridges", &ConstructionsController::Bridges)
        .Field("Boxes", &ConstructionsController::Boxes)
        .Action("HookBoxes", &ConstructionsController::HookBoxes)
        .Action("ConnectSiblings", &ConstructionsController::ConnectSiblings)
        .Action("OnClearShapeMarkers", &ConstructionsController::OnClearShapeMarkers)
        .Action("ReduceEnlargedConstructionBoxes", &ConstructionsController::ReduceEnlargedConstructionBoxes);
    BindEmpireElement(registry.Register<ConstructionBox>("ConstructionBox"))
        .Field("VictoryPoints", &ConstructionBox::VictoryPoints)
        .Field("IsImperial", &ConstructionBox::IsImperial)
        .Field("IsAutoUse", &ConstructionBox::IsAutoUse)
        .Field("LeftSibling", &ConstructionBox::LeftSibling)
        .Field("LayerNameDefault", &ConstructionBox::LayerNameDefault)
        .Field("LayerNamePicked", &ConstructionBox::LayerNamePicked)
        .Field("scaleEnlarged", &ConstructionBox::scaleEnlarged)
        .Field("BackgroundColor", &ConstructionBox::BackgroundColor)
        .Field("BackgroundShapeBuiltColor", &ConstructionBox::BackgroundShapeBuiltColor)
        .Field("ShapeMarkerEgibleColor", &ConstructionBox::ShapeMarkerEgibleColor)
        .Field("ShapeMarkerAllEgibleColor", &ConstructionBox::ShapeMarkerAllEgibleColor)
        .Field("ShapeMarkerNonEgibleColor", &ConstructionBox::ShapeMarkerNonEgibleColor)
        .Field("VPCaptionGfxActive", &ConstructionBox::VPCaptionGfxActive)
        .Field("VPCaptionGfxInactive", &ConstructionBox::VPCaptionGfxInactive)
        .Field("VpCaptionColor", &ConstructionBox::VpCaptionColor)
        .Field("VpCounterColor", &ConstructionBox::VpCounterColor)
        .Field("Background", &ConstructionBox::Background)
        .Field("Patch", &ConstructionBox::Patch)
        .Field("VPCaptionBar", &ConstructionBox::VPCaptionBar)
        .Field("VPCounter", &ConstructionBox::VPCounter)
        .Field("ShapeMarker", &ConstructionBox::ShapeMarker)
        .Field("VPIcon", &ConstructionBox::VPIcon)
        .Field("CrossMark", &ConstructionBox::CrossMark)
        .Field("OnStatusChangeEvent", &ConstructionBox::OnStatusChangeEvent)
        .Action("AvailabilityTest", &ConstructionBox::AvailabilityTest)
        .Action("ShapeBuild", &ConstructionBox::ShapeBuild)
        .Action("ShapeFlush", &ConstructionBox::ShapeFlush);
    BindEmpireElement(registry.Register<InnerBox>("InnerBox"))
        .Field("Peons", &InnerBox::Peons)
        .Field("Background", &InnerBox::Background)
        .Field("UsedMark", &InnerBox::UsedMark)
        .Field("TapButton", &InnerBox::TapButton)
        .Action("OnTapUI", &InnerBox::OnTapUI);
    registry.Register<BridgeController>("BridgeController")
        .Field("BridgeId", &BridgeController::BridgeId)
        .Field("LinkedBoxes", &BridgeController::LinkedBoxes)
        .Field("OnStatusChangeEvent", &BridgeController::OnStatusChangeEvent)
        .Field("BridgeRenderer", &BridgeController::BridgeRenderer)
        .Field("UnbuiltSprite1", &BridgeController::UnbuiltSprite1)
        .Field("UnbuiltSprite2", &BridgeController::UnbuiltSprite2)
        .Field("BuiltSprite", &BridgeController::BuiltSprite)
        .Action("StatusRefresh", &BridgeController::StatusRefresh)
        .Action("OnConstructionsChange", &BridgeController::OnConstructionsChange);
}

void RegisterFieldTypes(ComponentRegistry& registry) {
    registry.Register<FieldsController>("FieldsController").Field("BridgesId", &FieldsController::BridgesId);
    BindEmpireElement(registry.Register<FieldController>("FieldController"))
        .Field("BridgeId", &FieldController::BridgeId)
        .Field("OnStatusChangeEvent", &FieldController::OnStatusChangeEvent)
        .Field("OnFullyHarvestedEvent", &FieldController::OnFullyHarvestedEvent)
        .Field("FieldRenderer", &FieldController::FieldRenderer)
        .Field("FieldColor", &FieldController::FieldColor)
        .Field("LockedMark", &FieldController::LockedMark)
        .Action("ResourceHarvestedHandle", &FieldController::ResourceHarvestedHandle);
    BindEmpireElement(registry.Register<HarvestingBox>("HarvestingBox"))
        .Field("ParentField", &HarvestingBox::ParentField)
        .Field("Peons", &HarvestingBox::Peons)
        .Field("ResourcesDisplay", &HarvestingBox::ResourcesDisplay)
        .Field("BackgroundColor", &HarvestingBox::BackgroundColor)
        .Field("Background", &HarvestingBox::Background)
        .Field("CheckMark", &HarvestingBox::CheckMark)
        .Field("OnHarvestEvent", &HarvestingBox::OnHarvestEvent)
        .Field("OnHarvestRevokeEvent", &HarvestingBox::OnHarvestRevokeEvent);
}

}  // namespace rh

namespace rh {

void RegisterStorageTypes(ComponentRegistry& registry) {
    registry.Register<BuildingStorage>("BuildingStorage")
        .Field("HighestAvailableTier", &BuildingStorage::HighestAvailableTier)
        .Field("OnAvailableTierChangeEvent", &BuildingStorage::OnAvailableTierChangeEvent)
        .Field("OnAllStorageBoxesUsedEvent", &BuildingStorage::OnAllStorageBoxesUsedEvent)
        .Action("StatusRefresh", &BuildingStorage::StatusRefresh)
        .Action("Rearrange", &BuildingStorage::Rearrange)
        .Action("ButtonHookBoxes", &BuildingStorage::ButtonHookBoxes);
    registry.Register<StorageBoxUI>("StorageBoxUI")
        .Field("TutorialUnlockedInSteps", &StorageBoxUI::TutorialUnlockedInSteps)
        .Field("VictoryPoints", &StorageBoxUI::VictoryPoints)
        .Field("Tier", &StorageBoxUI::Tier)
        .Field("BackgroundActive", &StorageBoxUI::BackgroundActive)
        .Field("BackgroundInactive", &StorageBoxUI::BackgroundInactive)
        .Field("VpCounterColor", &StorageBoxUI::VpCounterColor)
        .Field("VpCounterTxtColor", &StorageBoxUI::VpCounterTxtColor)
        .Field("VPCounter", &StorageBoxUI::VPCounter)
        .Field("VPIcon", &StorageBoxUI::VPIcon)
        .Field("Background", &StorageBoxUI::Background)
        .Field("OnStatusChangeEvent", &StorageBoxUI::OnStatusChangeEvent)
        .Action("AvailabilityTest", &StorageBoxUI::AvailabilityTest)
        .Action("StatusRefresh", &StorageBoxUI::StatusRefresh);
    registry.Register<StackArranger>("StackArranger")
        .Field("ArrangeOnStart", &StackArranger::ArrangeOnStart)
        .Field("ArrangeOnEnable", &StackArranger::ArrangeOnEnable)
        .Field("Area", &StackArranger::Area)
        .Field("ElementsOffset", &StackArranger::ElementsOffset)
        .Field("Scales", &StackArranger::Scales)
        .Action("ArrangeElements", &StackArranger::ArrangeElements)
        .Action("ButtonArrange", &StackArranger::ButtonArrange);
    registry.Register<StackElement>("StackElement");
    registry.Register<Area2d>("Area2d").Field("size", &Area2d::size);
}

}  // namespace rh
