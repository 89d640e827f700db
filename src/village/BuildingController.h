#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sheet/EmpireElement.h"
#include "village/BuildingSaveData.h"
#include "village/BuildingState.h"

namespace rh {

class BuildingBox;
class BuildingExclamationMark;
class BuildingLevelCounter;
class BuildingShape;
class BuildingShapeController;
class BuildingStorage;
class ElementColor;
class GameEvent;
class SceneObject;
class Template;

/// One building of the village: paid box by box (its BuildingBox children), built once every
/// box is paid, working from the round after. Its shapes (BuildingShapeController children)
/// are dragged onto the construction sheet; each placement is a pending level, applied with
/// Built -> Working at the end of the round's expansion (MakeBuiltWorkingOrApplyLevel, bound
/// to the empire's end-of-expansion event in content). A tap opens its popup, made at Setup
/// from the empire's popup template and the building's own content template.
class BuildingController : public EmpireElement {
public:
    // --- set in the assets ---------------------------------------------------------------------
    const Template* PopupContentTemplate = nullptr;
    /// Localisation keys.
    std::string BuildingName;
    std::string BuildingDescription;
    const ElementColor* ImageColor = nullptr;
    bool ExclamationMarkOn = false;
    bool ExclamationMarkOnFirstUseOnly = false;
    bool ExclamationMarkOnFirstUseEver = false;
    BuildingLevelCounter* LevelCounter = nullptr;
    BuildingExclamationMark* ExclamationMark = nullptr;
    GameEvent* OnBuildingBuiltOrUpgradeEvent = nullptr;
    GameEvent* OnBuildingStatusChangedEvent = nullptr;

    BuildingState State() const { return state_; }
    std::int32_t Level() const { return level_; }
    std::int32_t LevelsPending() const { return levelsPending_; }
    std::int32_t LevelIncludePending() const { return level_ + levelsPending_; }
    bool IsWorking() const { return state_ == BuildingState::Working; }
    bool IsBuilt() const { return state_ != BuildingState::Unbuilt; }
    std::int32_t StorageBoxesUsed() const;
    /// level + 1 until the building abilities give their own quantity.
    std::int32_t RewardQuantity() const;

    /// Builds the popup (see the class comment); runs once after the village made the copy.
    void Setup() override;
    void StatusRefresh() override;
    void MakeBuiltWorkingOrApplyLevel();
    /// One more pending level, then OnBuildingBuiltOrUpgradeEvent (sender: the building).
    void LevelPendingUp();
    /// One pending level less; no event (the undo of a placement).
    void LevelPendingDown();
    /// A building without building boxes: built from the start.
    bool IsBuildingInitiallyBuilt() const;
    /// The first shape controller among the children (inactive ones included), or nullptr.
    BuildingShapeController* RetrieveBuildingShapeController() const;
    /// Every BuildingShape among the children, inactive ones included.
    std::vector<BuildingShape*> RetrieveBlueprints() const;
    /// No shape controller, no shape, or a shape without segments.
    bool IsBlueprintEmpty() const;

    /// The popup through the popups manager with the popup's own type, YesNo, or no buttons.
    void PopupShow(std::function<void()> onOk = {}, std::function<void()> onCancel = {},
                   std::function<void()> onYes = {}, std::function<void()> onNo = {});
    void PopupShowQuestion(std::function<void()> onOk = {}, std::function<void()> onCancel = {},
                           std::function<void()> onYes = {}, std::function<void()> onNo = {});
    void PopupShowNoButtons(std::function<void()> onOk = {}, std::function<void()> onCancel = {},
                            std::function<void()> onYes = {}, std::function<void()> onNo = {});
    SceneObject* Popup() const { return popup_; }
    BuildingStorage* Storage() const { return storage_; }
    const std::vector<BuildingBox*>& Boxes() const { return boxes_; }

    BuildingSaveData GenerateSaveDataBuilding() const;
    void RestoreBuilding(const BuildingSaveData& data);

protected:
    void Awake() override;
    void Start() override;
    /// Plays the tap sound and shows the popup with no callbacks.
    void Tapped() override;

private:
    /// Every shape controller among the children (inactive ones included) gets this building.
    void ShapesHook();
    /// One record per shape controller child, in child order.
    void ShapesSave(BuildingSaveData& data) const;
    /// Each shape controller from the record at its position, then refreshed.
    void ShapesRestore(const BuildingSaveData& data);

    BuildingState state_ = BuildingState::Unbuilt;
    std::int32_t level_ = 0;
    std::int32_t levelsPending_ = 0;
    std::vector<BuildingBox*> boxes_;
    SceneObject* popup_ = nullptr;
    BuildingStorage* storage_ = nullptr;
};

}  // namespace rh
