/*
 * Builds a shape over construction boxes and reverts it. The boxes are kept as ids and looked up
 * again on each run. Execute and Undo skip an id that leads to no box, while FitsTarget refuses
 * the whole command for it.
 */
#include "village/CommandShapeBuild.h"

#include "commands/EmpireServices.h"
#include "treasury/ResourceContainer.h"
#include "sheet/ConstructionBox.h"
#include "village/BuildingController.h"
#include "village/BuildingShapeController.h"

namespace rh {

namespace {
// An element of another kind gives nullptr, so callers need one test for both cases.
ConstructionBox* BoxOf(const EmpireServices& empire, std::int32_t id) {
    return dynamic_cast<ConstructionBox*>(empire.ElementGet(id));
}
}  // namespace

bool CommandShapeBuild::Validate() const { return ElementAs<BuildingShapeController>() != nullptr; }

void CommandShapeBuild::Execute() {
    BuildingShapeController* shape = ElementAs<BuildingShapeController>();
    if (!shape) return;
    // Comes before VPGain, so the snapshot holds the points from before the shape scored.
    TreasurySnapshot();
    if (shape->ScoresPoints())
        Empire().VPGain(shape->VictoryPoints, false);
    for (std::int32_t id : constructionBoxIds)
        if (ConstructionBox* box = BoxOf(Empire(), id)) box->ShapeBuild();
    shape->UsageIncrease();
    // Runs after the usage count has changed, as in Undo, so the refresh works from the new count.
    shape->StatusRefresh();
}

void CommandShapeBuild::Undo() {
    TreasuryRestore();
    if (BuildingShapeController* shape = ElementAs<BuildingShapeController>()) {
        shape->UsageDecrease();
        shape->StatusRefresh();
    }
    for (std::int32_t id : constructionBoxIds)
        if (ConstructionBox* box = BoxOf(Empire(), id)) box->ShapeFlush();
}

bool CommandShapeBuild::FitsTarget(const RegisteredElement* target) const {
    if (!dynamic_cast<const BuildingShapeController*>(target)) return false;
    // A resumed stack whose boxes are gone from the sheet no longer fits it either.
    for (std::int32_t id : constructionBoxIds)
        if (!BoxOf(Empire(), id)) return false;
    return true;
}

}  // namespace rh
