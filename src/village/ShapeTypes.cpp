/*
 * Tells the content registry how the building shapes' data is read: each class gets a text name,
 * its members are bound to field names and some methods to action names. The scheme is an asset
 * with a loader of its own, because its rows need checking; the components bind their fields
 * straight to members. The texts are the names content goes by, so a text changed here must be
 * changed in the content as well, while a C++ member can be renamed freely if its text stays.
 */
#include "village/ShapeTypes.h"

#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "game/GameEvent.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Template.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "sheet/ElementColor.h"
#include "sheet/EmpireElementBinding.h"
#include "sheet/Grid2d.h"
#include "village/BlueprintUI.h"
#include "village/BlueprintUISegment.h"
#include "village/BuildingShape.h"
#include "village/BuildingShapeController.h"
#include "village/BuildingShapeScheme.h"
#include "village/BuildingShapeSegment.h"

namespace rh {

void RegisterShapeTypes(ComponentRegistry& registry) {
    registry.Enum<PreviewMode>({{"Preview", PreviewMode::Preview}, {"Picked", PreviewMode::Picked}});
    registry.RegisterAsset<BuildingShapeScheme>("BuildingShapeScheme")
        .Loader("Rows", [](BuildingShapeScheme& scheme, const nlohmann::json& j, const LoadContext& ctx,
                           const std::string& path) {
            // Each failed check reports its fault and returns before SetRows is reached, so a
            // malformed list leaves the scheme as it was.
            if (!j.is_array()) return ctx.Fault(path, "expected a list of rows such as [\"XX.\", \".X.\"]");
            // Gathered here first and handed over in one go: a bad third row must not leave two
            // rows already set.
            std::vector<std::string> rows;
            for (std::size_t i = 0; i < j.size(); ++i) {
                if (!j[i].is_string())
                    return ctx.Fault(path + "/" + std::to_string(i), "a row is a text of 'X' and '.'");
                rows.push_back(j[i].get<std::string>());
            }
            // An empty text from SetRows means the rows were accepted. Any other text is reported
            // at the path of the whole list, whereas a row of the wrong type is reported at its
            // own index, the second one at path/1.
            if (std::string fault = scheme.SetRows(rows); !fault.empty()) ctx.Fault(path, fault);
        });
    registry.Register<BuildingShape>("BuildingShape")
        .Field("Scheme", &BuildingShape::Scheme)
        .Field("SegmentTemplate", &BuildingShape::SegmentTemplate)
        .Field("Grid", &BuildingShape::Grid)
        .Field("CollisionSizeDelta", &BuildingShape::CollisionSizeDelta)
        .Field("PositionOffset", &BuildingShape::PositionOffset)
        .Action("ButtonGenerate", &BuildingShape::ButtonGenerate)
        .Action("RestoreDefaultShape", &BuildingShape::RestoreDefaultShape);
    // The pointers start as nullptr in the class and SetColor tests them before use, so a segment
    // without colours or picture simply goes untinted.
    registry.Register<BuildingShapeSegment>("BuildingShapeSegment")
        .Field("CollisionLayerMask", &BuildingShapeSegment::CollisionLayerMask)
        .Field("PickedColor", &BuildingShapeSegment::PickedColor)
        .Field("UnpickedColor", &BuildingShapeSegment::UnpickedColor)
        .Field("ShapeMarker", &BuildingShapeSegment::ShapeMarker);
    // BindEmpireElement receives the fresh registration and returns what the chain goes on with,
    // so the controller's own fields and actions are added after its work.
    BindEmpireElement(registry.Register<BuildingShapeController>("BuildingShapeController"))
        .Field("VictoryPoints", &BuildingShapeController::VictoryPoints)
        .Field("isMultiUse", &BuildingShapeController::isMultiUse)
        .Field("Shape", &BuildingShapeController::Shape)
        .Field("ClearConstructionShapeEvent", &BuildingShapeController::ClearConstructionShapeEvent)
        .Field("PickupBlueprintEvent", &BuildingShapeController::PickupBlueprintEvent)
        .Field("DropBlueprintEvent", &BuildingShapeController::DropBlueprintEvent)
        .Field("BlueprintChangedEvent", &BuildingShapeController::BlueprintChangedEvent)
        .Field("PickedUpScale", &BuildingShapeController::PickedUpScale)
        .Field("VictoryPointsCounter", &BuildingShapeController::VictoryPointsCounter)
        .Field("VictoryPointsIcon", &BuildingShapeController::VictoryPointsIcon)
        .Field("BlueprintPickSfx", &BuildingShapeController::BlueprintPickSfx)
        .Field("BlueprintBackSfx", &BuildingShapeController::BlueprintBackSfx)
        .Field("BlueprintBuildSfx", &BuildingShapeController::BlueprintBuildSfx)
        .Field("BlueprintErrorSfx", &BuildingShapeController::BlueprintErrorSfx)
        .Action("FingerUp", &BuildingShapeController::FingerUp)
        .Action("Lock", &BuildingShapeController::Lock)
        .Action("Unlock", &BuildingShapeController::Unlock)
        .Action("SnapshotPosition", &BuildingShapeController::SnapshotPosition);
    // The template's field is SegmentUITemplate here but SegmentTemplate in BuildingShape, so the
    // two types' content is not interchangeable.
    registry.Register<BlueprintUI>("BlueprintUI")
        .Field("Grid", &BlueprintUI::Grid)
        .Field("SegmentUITemplate", &BlueprintUI::SegmentUITemplate);
    registry.Register<BlueprintUISegment>("BlueprintUISegment").Field("Image", &BlueprintUISegment::Image);
}

}  // namespace rh
