#include "village/BuildingController.h"

#include "game/GameEvent.h"
#include "platform/scene/SceneObject.h"
#include "village/BuildingShape.h"
#include "village/BuildingShapeController.h"

namespace rh {

// The first cut: levels and the save's base part. The boxes, the popup, the states and their
// looks follow with the village's own work; the shape queries with the building shapes'.

std::int32_t BuildingController::StorageBoxesUsed() const { return 0; }

std::int32_t BuildingController::RewardQuantity() const { return level_ + 1; }

void BuildingController::Setup() {}

void BuildingController::StatusRefresh() { isEgible_ = boxes_.empty(); }

void BuildingController::MakeBuiltWorkingOrApplyLevel() {
    if (state_ == BuildingState::Built) state_ = BuildingState::Working;
    if (levelsPending_ > 0) {
        level_ += levelsPending_;
        levelsPending_ = 0;
    }
}

void BuildingController::LevelPendingUp() {
    ++levelsPending_;
    if (OnBuildingBuiltOrUpgradeEvent) OnBuildingBuiltOrUpgradeEvent->Trigger(&Object());
}

void BuildingController::LevelPendingDown() { --levelsPending_; }

bool BuildingController::IsBuildingInitiallyBuilt() const { return boxes_.empty(); }

BuildingShapeController* BuildingController::RetrieveBuildingShapeController() const {
    return Object().GetComponentInChildren<BuildingShapeController>(true);
}

std::vector<BuildingShape*> BuildingController::RetrieveBlueprints() const {
    return Object().GetComponentsInChildren<BuildingShape>(true);
}

bool BuildingController::IsBlueprintEmpty() const {
    const BuildingShapeController* controller = RetrieveBuildingShapeController();
    return !controller || !controller->Shape || controller->Shape->Segments.empty();
}

void BuildingController::ShapesHook() {
    for (BuildingShapeController* shape : Object().GetComponentsInChildren<BuildingShapeController>(true))
        shape->ParentBuilding = this;
}

void BuildingController::ShapesSave(BuildingSaveData& data) const {
    data.Shapes.clear();
    for (const BuildingShapeController* shape : Object().GetComponentsInChildren<BuildingShapeController>(true))
        data.Shapes.push_back(shape->GenerateSaveDataShape());
}

void BuildingController::ShapesRestore(const BuildingSaveData& data) {
    // The records were written by the same template, one per shape controller in child order.
    const std::vector<BuildingShapeController*> shapes = Object().GetComponentsInChildren<BuildingShapeController>(true);
    for (std::size_t k = 0; k < shapes.size() && k < data.Shapes.size(); ++k) {
        shapes[k]->ParentBuilding = this;
        shapes[k]->RestoreShape(data.Shapes[k]);
        shapes[k]->StatusRefresh();
    }
}

void BuildingController::PopupShow(std::function<void()>, std::function<void()>, std::function<void()>,
                                   std::function<void()>) {}
void BuildingController::PopupShowQuestion(std::function<void()>, std::function<void()>, std::function<void()>,
                                           std::function<void()>) {}
void BuildingController::PopupShowNoButtons(std::function<void()>, std::function<void()>, std::function<void()>,
                                            std::function<void()>) {}

BuildingSaveData BuildingController::GenerateSaveDataBuilding() const {
    BuildingSaveData data;
    data.Set(GenerateSaveData());
    data.State = static_cast<std::int32_t>(state_);
    data.Level = level_;
    data.LevelsPending = levelsPending_;
    ShapesSave(data);
    return data;
}

void BuildingController::RestoreBuilding(const BuildingSaveData& data) {
    Restore(data);
    state_ = static_cast<BuildingState>(data.State);
    level_ = data.Level;
    levelsPending_ = data.LevelsPending;
    ShapesRestore(data);
}

void BuildingController::Awake() { ShapesHook(); }

void BuildingController::Start() { StatusRefresh(); }

void BuildingController::Tapped() {}

}  // namespace rh
