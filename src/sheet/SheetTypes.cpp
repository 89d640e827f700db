/*
 * Tells the component registry how the sheet's types are written in content: a type gets a name,
 * and its members, loaders and actions get string keys. RegisterSheetTypes is the entry point and
 * ends by calling the construction, field and storage registrations. Plain members are bound with
 * Field, while numbers with bounds go through Loader and values handed to a setter through
 * Property. The strings are what content refers to, so changing one breaks the content that uses
 * it, whereas a C++ member can be renamed without touching content.
 */
#include "sheet/SheetTypes.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentBounds.h"
#include "platform/content/Template.h"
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
#include "platform/events/GameEvent.h"
#include "sheet/ResourceDisplayUI.h"
#include "sheet/SelectableResource.h"
#include "platform/ui/Toggle.h"
#include "shell/MyTweenScalePunch.h"
#include "treasury/Resource.h"
#include "sheet/ElementColor.h"
#include "sheet/Grid2d.h"
#include "sheet/SOElementsLibrary.h"

namespace rh {

namespace {

// "cells": [columns, rows], each 0..kGridSide: a grid sizes its element table and its loops
// by them. Anything else is a fault and keeps the size as it was.
bool CellsOf(const nlohmann::json& j, const LoadContext& ctx, const std::string& path, GridCells& out) {
    std::vector<std::int64_t> list;
    // The output is written only after both numbers have passed, so callers must use it only when
    // the result is true.
    if (!ReadBoundedInts(j, 2, 2, 0, content_bounds::kGridSide, ctx, path, list)) return false;
    out = {static_cast<std::int32_t>(list[0]), static_cast<std::int32_t>(list[1])};
    return true;
}

// Checks the size of a table before it is decoded, so that an oversized one is refused without
// building its columns. It looks at counts only: columns may differ in length, and what the
// entries hold is left to the decoding in BindSet.
bool ElementsFit(const nlohmann::json& j, const LoadContext& ctx, const std::string& path) {
    const std::string most = std::to_string(content_bounds::kGridSide);
    // The comma operator reports the fault first and then makes the result false, so the fault and
    // the refusal stay in one statement; the returns below work the same way.
    if (!j.is_array()) return ctx.Fault(path, "expected an array of columns, found " + JsonKind(j)), false;
    // The bound is inclusive: exactly kGridSide columns pass and one more is refused.
    if (j.size() > static_cast<std::size_t>(content_bounds::kGridSide))
        return ctx.Fault(path, "at most " + most + " columns, found " + std::to_string(j.size())), false;
    // A column that is not an array is passed over here and left for the decoder to judge. The
    // first column that is too long ends the check, so a table with several of them reports just
    // that one.
    for (std::size_t i = 0; i < j.size(); ++i)
        if (j[i].is_array() && j[i].size() > static_cast<std::size_t>(content_bounds::kGridSide))
            return ctx.Fault(JsonChild(path, i), "at most " + most + " rows, found " + std::to_string(j[i].size())),
                   false;
    return true;
}

// Binds what the fields set and the buildings set have in common. Set needs the ElementsSet
// members as well as SetElements and SetCells, because both loaders hand over a complete value
// through a setter instead of writing into the set piece by piece.
template <class Set>
void BindSet(TypeBinder<Set, Asset> binder) {
    binder.Field("ElementsLibrary", &ElementsSet::ElementsLibrary)
        // Columns of templates; the set's cells follow from them, so they keep to the grid's bounds.
        .Loader("Elements",
                [](Set& s, const nlohmann::json& j, const LoadContext& ctx, const std::string& path) {
                    if (!ElementsFit(j, ctx, path)) return;
                    // Faults of this one field are gathered in a list of their own. The caller's
                    // list may already hold faults from elsewhere in the content, so its being
                    // non-empty would say nothing about whether this table decoded well.
                    ContentFaults found;
                    // The copy keeps the rest of the caller's context for the decoder; only the
                    // place where faults go is changed.
                    LoadContext local = ctx;
                    local.faults = &found;
                    std::vector<std::vector<const Template*>> columns;
                    DecodeField(j, columns, local, path);
                    // The caller may have no fault list. The faults are then not passed on, but
                    // they still keep the table from being applied below.
                    if (ctx.faults) ctx.faults->insert(ctx.faults->end(), found.begin(), found.end());
                    // All or nothing: if one template in a table of three columns fails to decode,
                    // SetElements is not called and the set keeps the elements it had, instead of
                    // taking a table with a hole in it.
                    if (found.empty()) s.SetElements(std::move(columns));
                })
        .Loader("cells", [](Set& s, const nlohmann::json& j, const LoadContext& ctx, const std::string& path) {
            GridCells cells;
            // The local value is passed on only after a successful read, so a faulty entry leaves
            // the set's size alone.
            if (CellsOf(j, ctx, path, cells)) s.SetCells(cells);
        });
}

// Binds the fields shared by the world display and the UI display. T is the concrete type, so the
// caller can go on chaining that type's own fields on the returned binder. The binder comes in and
// goes out by reference, which is why callers keep it in a variable. The two flag properties only
// store their value; drawing waits for the AppearanceRefresh action, which is virtual and so runs
// the UI override on a UI display.
template <class T> TypeBinder<T, Component>& ResourceDisplayFields(TypeBinder<T, Component>& b) {
    // The container is written as its two parts: "Resource" (asset name) and "Quantity".
    return b.Field("IconColor", &ResourceDisplay::IconColor)
        .Field("CounterColor", &ResourceDisplay::CounterColor)
        .template Property<const Resource*>("Resource",
                                            [](T& d, const Resource* r) { d.Container.resource = r; })
        .Loader("Quantity",
                [](T& d, const nlohmann::json& j, const LoadContext& ctx, const std::string& path) {
                    std::int64_t q = 0;
                    // Zero is accepted. A number the reader refuses leaves the container's
                    // quantity as it was, and an accepted one is narrowed to the container's
                    // 32-bit type only after the bounds check.
                    if (ReadBoundedInt(j, 0, content_bounds::kQuantity, ctx, path, q))
                        d.Container.Quantity = static_cast<std::int32_t>(q);
                })
        .template Property<bool>("IsEgible", [](T& d, bool on) { d.SetIsEgible(on); })
        .template Property<bool>("IsUsed", [](T& d, bool on) { d.SetIsUsed(on); })
        .Action("AppearanceRefresh", &ResourceDisplay::AppearanceRefresh);
}

}  // namespace

void RegisterSheetTypes(ComponentRegistry& registry) {
    // These strings are the spellings content uses for the alignments; a new enum value needs its
    // entry here before content can name it.
    registry.Enum<AlignmentH>({{"Left", AlignmentH::Left}, {"Right", AlignmentH::Right}});
    registry.Enum<AlignmentV>({{"Bottom", AlignmentV::Bottom}, {"Top", AlignmentV::Top}});
    // The alignments are plain members, but cells, size and gap go through the grid's setters, so
    // the grid learns of each change.
    registry.Register<Grid2d>("Grid2d")
        .Field("AlignH", &Grid2d::AlignH)
        .Field("AlignV", &Grid2d::AlignV)
        .Loader("cells",
                [](Grid2d& g, const nlohmann::json& j, const LoadContext& ctx, const std::string& path) {
                    GridCells cells;
                    if (CellsOf(j, ctx, path, cells)) g.SetCells(cells);
                })
        .Property<Vec2>("cellSize", [](Grid2d& g, Vec2 size) { g.SetCellSize(size); })
        .Property<Vec2>("cellGap", [](Grid2d& g, Vec2 gap) { g.SetCellGap(gap); })
        .Action("Arrange", &Grid2d::Arrange);
    // No keys are bound here, so the component can be named in content but takes no settings
    // through this registration.
    registry.Register<ElementsMatrix>("ElementsMatrix");

    registry.RegisterAsset<ElementsLibrary>("ElementsLibrary")
        .Field("Id", &ElementsLibrary::Id)
        .Field("TemplateTag", &ElementsLibrary::TemplateTag)
        .Field("ElementsTemplates", &ElementsLibrary::ElementsTemplates);
    // Elements fills the key-to-asset map that GetElement searches. GetElementId returns the
    // lowest key when one asset is listed twice, for example 2 when it stands under 2 and 5.
    registry.RegisterAsset<SOElementsLibrary>("SOElementsLibrary")
        .Field("Id", &SOElementsLibrary::Id)
        .Field("Elements", &SOElementsLibrary::Elements);
    // This set binds nothing beyond the shared part, so its binder goes straight in.
    BindSet(registry.RegisterAsset<FieldsElementsSet>("FieldsElementsSet"));
    // Kept in a variable because the set binds its own Name as well as the shared part.
    auto buildings = registry.RegisterAsset<BuildingsElementsSet>("BuildingsElementsSet");
    // The set's "Theme" (a VillageTheme) is added by the flow, which registers the themes.
    buildings.Field("Name", &BuildingsElementsSet::Name);
    BindSet(buildings);

    // The icon-and-number view of a quantity, on the sheet and on the UI canvas.
    auto display = registry.Register<ResourceDisplay>("ResourceDisplay");
    // The world display adds the three renderers that the base AppearanceRefresh draws to; one
    // left out is skipped there.
    ResourceDisplayFields(display)
        .Field("Icon", &ResourceDisplay::Icon)
        .Field("Counter", &ResourceDisplay::Counter)
        .Field("CounterBadge", &ResourceDisplay::CounterBadge);
    // Only the image and the UI label are bound. Icon, Counter and CounterBadge are inherited
    // members too, but the override never draws to them, so they get no key here.
    auto displayUi = registry.Register<ResourceDisplayUI>("ResourceDisplayUI");
    ResourceDisplayFields(displayUi)
        .Field("Image", &ResourceDisplayUI::Image)
        .Field("CounterUI", &ResourceDisplayUI::CounterUI);

    // Toggle and Image are members of the SelectableItem base and are bound through it. An entry
    // without a ResourceDisplay still works as a selector item: Setup and SetInteractable run the
    // base part and then return.
    registry.Register<SelectableResource>("SelectableResource")
        .Field("Toggle", &SelectableItem::Toggle)
        .Field("Image", &SelectableItem::Image)
        .Field("ResourceDisplay", &SelectableResource::ResourceDisplay)
        .Field("PunchTween", &SelectableResource::PunchTween);

    // These three calls complete the set, so a caller of RegisterSheetTypes has no need to make
    // them itself.
    RegisterConstructionTypes(registry);
    RegisterFieldTypes(registry);
    RegisterStorageTypes(registry);
}

// Registers both controllers without the shared element fields, while the two box types get them
// through BindEmpireElement. An Action exposes a method by name, as with OnTapUI, which a button's
// click can run.
void RegisterConstructionTypes(ComponentRegistry& registry) {
    registry.Register<ConstructionsController>("ConstructionsController")
        .Field("Grid", &ConstructionsController::Grid)
        .Field("Bridges", &ConstructionsController::Bridges)
        .Field("Boxes", &ConstructionsController::Boxes)
        .Action("HookBoxes", &ConstructionsController::HookBoxes)
        .Action("ConnectSiblings", &ConstructionsController::ConnectSiblings)
        .Action("OnClearShapeMarkers", &ConstructionsController::OnClearShapeMarkers)
        .Action("ReduceEnlargedConstructionBoxes", &ConstructionsController::ReduceEnlargedConstructionBoxes);
    // BindEmpireElement adds the shared element fields first and returns the binder, on which the
    // box's own fields are then chained.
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
    // Peons may be 0 and keeps its default of 1 when content leaves it out. Two things have no key
    // on purpose of the design: ParentBox is set by the holder when it collects its boxes, and the
    // resource cost is read from the resource displays among the children, so a cost is changed
    // there and not here.
    BindEmpireElement(registry.Register<InnerBox>("InnerBox"))
        .Loader("Peons", BoundedField(&InnerBox::Peons, 0, content_bounds::kQuantity))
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
    // The field takes the shared element fields too, unlike the FieldsController above, which
    // binds BridgesId alone.
    BindEmpireElement(registry.Register<FieldController>("FieldController"))
        .Field("BridgeId", &FieldController::BridgeId)
        .Field("OnStatusChangeEvent", &FieldController::OnStatusChangeEvent)
        .Field("OnFullyHarvestedEvent", &FieldController::OnFullyHarvestedEvent)
        .Field("FieldRenderer", &FieldController::FieldRenderer)
        .Field("FieldColor", &FieldController::FieldColor)
        .Field("LockedMark", &FieldController::LockedMark)
        .Action("ResourceHarvestedHandle", &FieldController::ResourceHarvestedHandle);
    // ParentField is wired in content, whereas an InnerBox gets its holder at run time. The
    // display is likewise bound by key instead of being searched for among the children. Peons has
    // the same range as on an InnerBox.
    BindEmpireElement(registry.Register<HarvestingBox>("HarvestingBox"))
        .Field("ParentField", &HarvestingBox::ParentField)
        .Loader("Peons", BoundedField(&HarvestingBox::Peons, 0, content_bounds::kQuantity))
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
    // The storage's highest tier and the Tier of a StorageBoxUI below are read with the same
    // range, 0 to kTiers; a change to one bound should be made to both, or content could give a
    // box a tier that the storage cannot reach.
    registry.Register<BuildingStorage>("BuildingStorage")
        .Loader("HighestAvailableTier", BoundedField(&BuildingStorage::HighestAvailableTier, 0, content_bounds::kTiers))
        .Field("OnAvailableTierChangeEvent", &BuildingStorage::OnAvailableTierChangeEvent)
        .Field("OnAllStorageBoxesUsedEvent", &BuildingStorage::OnAllStorageBoxesUsedEvent)
        .Action("StatusRefresh", &BuildingStorage::StatusRefresh)
        .Action("Rearrange", &BuildingStorage::Rearrange)
        .Action("ButtonHookBoxes", &BuildingStorage::ButtonHookBoxes);
    registry.Register<StorageBoxUI>("StorageBoxUI")
        .Field("TutorialUnlockedInSteps", &StorageBoxUI::TutorialUnlockedInSteps)
        .Field("VictoryPoints", &StorageBoxUI::VictoryPoints)
        .Loader("Tier", BoundedField(&StorageBoxUI::Tier, 0, content_bounds::kTiers))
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
    // Area has to be set, since ArrangeElements returns at once without it, and Scales needs at
    // least one entry, since an empty list gives the elements a scale of 0. ArrangeElements reads
    // the children when it runs, so it is bound as an action that can lay them out again after the
    // stack has changed.
    registry.Register<StackArranger>("StackArranger")
        .Field("ArrangeOnStart", &StackArranger::ArrangeOnStart)
        .Field("ArrangeOnEnable", &StackArranger::ArrangeOnEnable)
        .Field("Area", &StackArranger::Area)
        .Field("ElementsOffset", &StackArranger::ElementsOffset)
        .Field("Scales", &StackArranger::Scales)
        .Action("ArrangeElements", &StackArranger::ArrangeElements)
        .Action("ButtonArrange", &StackArranger::ButtonArrange);
    // It binds no settings, yet its presence matters: ArrangeElements moves and scales just those
    // direct children that carry this component.
    registry.Register<StackElement>("StackElement");
    // The size multiplies the arranger's offsets: with a width of 4 and an ElementsOffset.x of
    // 0.25, two elements stand 1 unit to either side of the centre.
    registry.Register<Area2d>("Area2d").Field("size", &Area2d::size);
}

}  // namespace rh
