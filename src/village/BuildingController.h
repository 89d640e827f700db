#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/ObjectRef.h"
#include "sheet/EmpireElement.h"
#include "village/BuildingAbilityHook.h"
#include "village/BuildingSaveData.h"
#include "village/BuildingState.h"

namespace rh {

class BuildingBox;
class BuildingPopupContent;
class BuildingExclamationMark;
class BuildingLevelCounter;
class BuildingShape;
class BuildingShapeController;
class BuildingStorage;
class ElementColor;
class GameEvent;
class SceneObject;
class SpriteRenderer;
class Template;

/// One building of the village: paid box by box (its BuildingBox children), built once every
/// box is paid, working from the round after. Its shapes (BuildingShapeController children)
/// are dragged onto the construction sheet; each placement is a pending level, applied with
/// Built -> Working at the end of the round's expansion (MakeBuiltWorkingOrApplyLevel, bound
/// to the empire's end-of-expansion event in content). A tap opens its popup, made at Setup
/// from the empire's popup template and the building's own content template.
///
/// The popup lives under the popups manager's BuildingPopups (the canvas), not under the
/// building: the building owns it and destroys it with itself. The storage's inner boxes in
/// it are sheet elements; the empire finds them through PopupObject() on resume.
///
/// Eligibility: every box is paid (the building stands). The picture is tinted by it, the
/// card takes its built colour, and PendingMark shows while the building is built but works
/// only from the next round.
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
    /// Raised when an undo takes a pending level back (sender: the building), so rewards paid on
    /// the upgrade can take back the use they marked.
    GameEvent* OnBuildingUpgradeRevokeEvent = nullptr;
    GameEvent* OnBuildingStatusChangedEvent = nullptr;
    /// The building's picture on the sheet (our buildings are still pictures), tinted
    /// ImageColor by eligibility; its sprite is also the popup's picture. Optional.
    SpriteRenderer* BuildingImage = nullptr;
    /// The card behind the building and its tint by whether the building stands. Optional.
    SpriteRenderer* CardBackground = nullptr;
    const ElementColor* CardColor = nullptr;
    /// Shown while the building is built but not yet working. Optional.
    SceneObject* PendingMark = nullptr;

    BuildingState State() const { return state_; }
    std::int32_t Level() const { return level_; }
    std::int32_t LevelsPending() const { return levelsPending_; }
    std::int32_t LevelIncludePending() const { return level_ + levelsPending_; }
    bool IsWorking() const { return state_ == BuildingState::Working; }
    bool IsBuilt() const { return state_ != BuildingState::Unbuilt; }
    std::int32_t StorageBoxesUsed() const;
    /// GetRewardQuantity() of the first ability on the building's object; level + 1 without one.
    std::int32_t RewardQuantity() const;
    /// The first ability of that stage among the components of the building's own object, or
    /// nullptr: a building triggers at most one ability of each stage.
    BuildingAbilityHook* ModalAbility(BuildingAbilityStage stage) const;
    /// Every ability on the building and its children (inactive ones included), in component
    /// order: the order of the saved ability records.
    std::vector<BuildingAbilityHook*> Abilities() const;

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

    /// The round stage machine's calls: each triggers the building's ability of that kind and
    /// returns what it returns (true: it started and will answer through one of the
    /// callbacks). A building without one calls callbackCancel when given and returns false.
    bool PreRollAbilityTrigger(std::function<void()> callbackOk, std::function<void()> callbackCancel);
    bool PostRollAbilityTrigger(std::function<void()> callbackOk, std::function<void()> callbackCancel);
    bool PreTokenSelectAbilityTrigger(std::function<void()> callbackOk = {}, std::function<void()> callbackCancel = {});
    /// The first shape controller among the children (inactive ones included), or nullptr.
    BuildingShapeController* RetrieveBuildingShapeController() const;
    /// Every BuildingShape among the children, inactive ones included.
    std::vector<BuildingShape*> RetrieveBlueprints() const;
    /// No shape controller, no shape, or a shape without segments.
    bool IsBlueprintEmpty() const;

    /// The popup through the popups manager with the popup's own type, YesNo, or no buttons;
    /// false when it could not be shown (no popup, no popups manager in the scene).
    bool PopupShow(std::function<void()> onOk = {}, std::function<void()> onCancel = {},
                   std::function<void()> onYes = {}, std::function<void()> onNo = {});
    bool PopupShowQuestion(std::function<void()> onOk = {}, std::function<void()> onCancel = {},
                           std::function<void()> onYes = {}, std::function<void()> onNo = {});
    bool PopupShowNoButtons(std::function<void()> onOk = {}, std::function<void()> onCancel = {},
                            std::function<void()> onYes = {}, std::function<void()> onNo = {});
    /// The tap on the building: the tap sound, then the popup with no callbacks. Only while
    /// the player acts on the sheet (the empire-expanding stage) and no other popup is open;
    /// false when it did not open (a tap's own work, for the bot and tests too).
    bool OnTap();

    /// The building's popup object; nullptr before Setup or Restore.
    SceneObject* Popup() const;
    /// The same, under the name the empire's registry rebuild asks for.
    SceneObject* PopupObject() const { return Popup(); }
    BuildingPopupContent* Content() const { return content_; }
    BuildingStorage* Storage() const { return storage_; }
    /// Every BuildingBox under the building, inactive ones included, in hierarchy order.
    const std::vector<BuildingBox*>& Boxes() const;
    /// Destroys the popup (the building's end; the empire calls it for buildings that never
    /// woke).
    void PopupDestroy();
    ~BuildingController() override;

    BuildingSaveData GenerateSaveDataBuilding() const;
    void RestoreBuilding(const BuildingSaveData& data);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// Plays the tap sound and shows the popup with no callbacks (OnTap).
    void Tapped() override;

private:
    /// Steps 1 to 4 of the set-up: the popup, its content, the storage (whose elements
    /// register when registerElements: a new game; a resume rebuilds the registry instead).
    void PopupBuild(bool registerElements);
    void Looks();
    void ExclamationMarkRefresh();
    /// Every shape controller among the children (inactive ones included) gets this building.
    void ShapesHook();
    /// One record per shape controller child, in child order.
    void ShapesSave(BuildingSaveData& data) const;
    /// Each shape controller from the record at its position, then refreshed.
    void ShapesRestore(const BuildingSaveData& data);

    BuildingState state_ = BuildingState::Unbuilt;
    std::int32_t level_ = 0;
    std::int32_t levelsPending_ = 0;
    mutable std::vector<BuildingBox*> boxes_;
    mutable bool boxesCollected_ = false;
    ObjectRef popup_;
    BuildingPopupContent* content_ = nullptr;
    BuildingStorage* storage_ = nullptr;
};

}  // namespace rh
