#include "village/BuildingController.h"

#include "game/GameEvent.h"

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

BuildingShapeController* BuildingController::RetrieveBuildingShapeController() const { return nullptr; }

std::vector<BuildingShape*> BuildingController::RetrieveBlueprints() const { return {}; }

bool BuildingController::IsBlueprintEmpty() const { return true; }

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
    return data;
}

void BuildingController::RestoreBuilding(const BuildingSaveData& data) {
    Restore(data);
    state_ = static_cast<BuildingState>(data.State);
    level_ = data.Level;
    levelsPending_ = data.LevelsPending;
}

void BuildingController::Awake() {}

void BuildingController::Start() { StatusRefresh(); }

void BuildingController::Tapped() {}

}  // namespace rh
