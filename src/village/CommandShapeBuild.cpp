#include "village/CommandShapeBuild.h"

#include "game/EmpireController.h"
#include "sheet/ConstructionBox.h"
#include "village/BuildingController.h"
#include "village/BuildingShapeController.h"

namespace rh {

namespace {
ConstructionBox* BoxOf(std::int32_t id) { return dynamic_cast<ConstructionBox*>(EmpireController::ElementGet(id)); }
}  // namespace

bool CommandShapeBuild::Validate() const { return ElementAs<BuildingShapeController>() != nullptr; }

void CommandShapeBuild::Execute() {
    BuildingShapeController* shape = ElementAs<BuildingShapeController>();
    if (!shape) return;
    TreasurySnapshot();
    if (shape->ScoresPoints())
        EmpireController::VPGain(shape->VictoryPoints, false);
    for (std::int32_t id : constructionBoxIds)
        if (ConstructionBox* box = BoxOf(id)) box->ShapeBuild();
    shape->UsageIncrease();
    shape->StatusRefresh();
}

void CommandShapeBuild::Undo() {
    TreasuryRestore();
    if (BuildingShapeController* shape = ElementAs<BuildingShapeController>()) {
        shape->UsageDecrease();
        shape->StatusRefresh();
    }
    for (std::int32_t id : constructionBoxIds)
        if (ConstructionBox* box = BoxOf(id)) box->ShapeFlush();
}

bool CommandShapeBuild::FitsTarget(const EmpireElement* target) const {
    if (!dynamic_cast<const BuildingShapeController*>(target)) return false;
    // A resumed stack whose boxes are gone from the sheet no longer fits it either.
    for (std::int32_t id : constructionBoxIds)
        if (!BoxOf(id)) return false;
    return true;
}

}  // namespace rh
