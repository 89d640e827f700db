/*
 * Runs one building through its states and ties it to its popup, boxes, shapes, abilities and save
 * record. Payment changes reach it through StatusRefresh, which derives eligibility from the
 * boxes, moves the state between Unbuilt and Built, and announces each change; the step from Built
 * to Working and the pending levels wait for MakeBuiltWorkingOrApplyLevel. PopupBuild fills
 * popup_, content_ and storage_ together, for a new game through Setup and for a resumed one
 * through RestoreBuilding, and PopupDestroy empties them. Save and restore match boxes, shapes and
 * abilities by position, so the order of the children is part of the save format.
 */
#include "village/BuildingController.h"

#include <algorithm>

#include "commands/EmpireServices.h"
#include "platform/events/GameEvent.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "sheet/BuildingStorage.h"
#include "sheet/ElementColor.h"
#include "shell/AchievementEvents.h"
#include "shell/Popup.h"
#include "shell/PopupsManager.h"
#include "shell/TutorialHost.h"
#include "shell/UiSound.h"
#include "village/BuildingBox.h"
#include "village/BuildingPopupContent.h"
#include "village/BuildingExclamationMark.h"
#include "village/BuildingLevelCounter.h"
#include "village/BuildingShape.h"
#include "village/BuildingShapeController.h"

namespace rh {

namespace {
}  // namespace

std::int32_t BuildingController::StorageBoxesUsed() const { return storage_ ? storage_->BoxesUsed() : 0; }

// The building abilities give their own quantity once they exist.
std::int32_t BuildingController::RewardQuantity() const {
    // Looks only at the building's own object, not its children. Without an ability the applied
    // level counts and pending ones do not: level 2 with one pending gives 3, and 4 once the
    // pending level is applied.
    if (const auto* ability = Object().GetComponent<BuildingAbilityHook>()) return ability->GetRewardQuantity();
    return level_ + 1;
}

BuildingAbilityHook* BuildingController::ModalAbility(BuildingAbilityStage stage) const {
    // Own components only, while Abilities() also searches the children: a modal ability placed on
    // a child would be saved and restored but not triggered from here.
    for (BuildingAbilityHook* ability : Object().GetComponents<BuildingAbilityHook>())
        if (ability->ModalStage() == stage) return ability;
    return nullptr;
}

std::vector<BuildingAbilityHook*> BuildingController::Abilities() const {
    return Object().GetComponentsInChildren<BuildingAbilityHook>(true);
}

const std::vector<BuildingBox*>& BuildingController::Boxes() const {
    // A flag of its own, not a test for an empty list, so a building without boxes is not searched
    // again on each call. The list is collected once, so a box added to the building afterwards
    // would not be in it.
    if (!boxesCollected_) {
        boxesCollected_ = true;
        boxes_ = Object().GetComponentsInChildren<BuildingBox>(true);
    }
    return boxes_;
}

SceneObject* BuildingController::Popup() const { return popup_.Get(); }

void BuildingController::Setup() { PopupBuild(true); }

void BuildingController::PopupBuild(bool registerElements) {
    // A popup already made is kept, so Setup after a restore, or the other way round, does not
    // make a second one.
    if (popup_.Get()) return;
    const EmpireServices& empire = EmpireOf(*this);
    const Template* popupTemplate = empire.BuildingPopupTemplate();
    if (!popupTemplate || !empire.EmpireObject()) {
        Log::Warning("building " + Object().Name() + ": the empire has no building popup template");
        // Leaves popup_, content_ and storage_ unset, which is why the other methods test storage_
        // and Popup() before using them.
        return;
    }
    // Without a popups manager in the scene (a sheet shown on its own) the popup stays with
    // the empire, hidden, so the building still works and saves the same.
    PopupsManager* manager = PopupsManager::Instance(GetEngine());
    SceneObject* parent = manager && manager->BuildingPopups ? manager->BuildingPopups
                                                              : empire.EmpireObject();
    SceneObject* popup = Instantiate(*popupTemplate, parent);
    if (!popup) return;
    popup_ = popup->Ref();
    if (PopupContentTemplate) {
        SceneObject* slot = popup->FindByPath("Content");
        // The content goes into the popup's "Content" child, or directly into the popup when it
        // has none.
        SceneObject* content = Instantiate(*PopupContentTemplate, slot ? slot : popup);
        content_ = content ? content->GetComponentInChildren<BuildingPopupContent>(true) : nullptr;
        if (content_) content_->Setup(this, popup->GetComponent<rh::Popup>(), empire.Theme());
    }
    // Searched after the content is in place, so a storage that comes with the building's own
    // content is found as well as one in the empire's popup template.
    storage_ = popup->GetComponentInChildren<BuildingStorage>(true);
    if (storage_) {
        storage_->ParentBuilding = this;
        if (registerElements) storage_->RegisterEmpireElements();
    }
    popup->SetActive(false);
}

void BuildingController::PopupDestroy() {
    if (SceneObject* popup = popup_.Get()) popup->GetEngine().Destroy(*popup);
    // content_ and storage_ point into the popup's objects, so they are cleared with it. A second
    // call finds popup_ empty and destroys nothing.
    popup_ = {};
    content_ = nullptr;
    storage_ = nullptr;
}

void BuildingController::OnDestroy() {
    PopupDestroy();
    EmpireElement::OnDestroy();
}

BuildingController::~BuildingController() {
    // A building that never woke gets no OnDestroy; its popup must not outlive it.
    if (SceneObject* popup = popup_.Get()) popup->GetEngine().Destroy(*popup);
}

void BuildingController::StatusRefresh() {
    const std::vector<BuildingBox*>& boxes = Boxes();
    // True for an empty list too, which is how a building without boxes becomes built on its first
    // refresh.
    isEgible_ = std::all_of(boxes.begin(), boxes.end(), [](const BuildingBox* b) { return b->IsUsed(); });
    const BuildingState previous = state_;
    // Working is final here: a box that becomes unpaid later clears isEgible_ but does not take
    // the state back. Unbuilt and Built follow the boxes both ways, so undoing a payment turns
    // Built into Unbuilt.
    if (state_ != BuildingState::Working) state_ = isEgible_ ? BuildingState::Built : BuildingState::Unbuilt;
    // The announcements below hang on the change, not on the state, so repeated refreshes of a
    // built building do not play the sound or raise the events again.
    if (state_ != previous) {
        if (OnBuildingStatusChangedEvent) OnBuildingStatusChangedEvent->Trigger(nullptr);
        if (state_ == BuildingState::Unbuilt) {
            UsageReset();
        } else if (state_ == BuildingState::Built) {
            if (boxes.empty()) {
                // With no boxes the state goes Unbuilt, Built, Working within this one refresh,
                // without the build sound, event, cue or achievement. The status event above has
                // already been raised by then, while the state was still Built.
                state_ = BuildingState::Working;
            } else {
                PlayUiSound(GetEngine(), "build");
                if (OnBuildingBuiltOrUpgradeEvent) OnBuildingBuiltOrUpgradeEvent->Trigger(&Object());
                TutorialHost::Cue(GetEngine(), PlayCue::BuildingBuilt, Object().Name());
                if (AchievementEvents* achievements = Service<AchievementEvents>()) achievements->OnBuildingBuilt();
            }
        }
    }
    // A closed popup hears none of its own refresh bindings, so an undo made from the sheet
    // reaches the storage through its building.
    if (storage_ && !storage_->Object().ActiveInHierarchy()) storage_->BoxesRefresh();
    Looks();
}

// The two tints can differ: the picture follows the boxes (isEgible_), the card follows the state.
// A Working building with an unpaid box has an unpaid picture on a built card.
void BuildingController::Looks() {
    if (BuildingImage && ImageColor) BuildingImage->color = ImageColor->Color(isEgible_);
    if (CardBackground && CardColor) CardBackground->color = CardColor->Color(IsBuilt());
    if (PendingMark) PendingMark->SetActive(state_ == BuildingState::Built);
    if (LevelCounter) LevelCounter->Refresh(level_);
    ExclamationMarkRefresh();
}

void BuildingController::ExclamationMarkRefresh() {
    if (!ExclamationMark) return;
    // ExclamationMarkOnFirstUseEver takes precedence over ExclamationMarkOnFirstUseOnly. For a
    // working building used this turn, the mark goes off with FirstUseOnly and stays on with
    // neither flag; with FirstUseEver it shows only while IsUsed() is false.
    bool on = ExclamationMarkOn && state_ == BuildingState::Working;
    if (ExclamationMarkOnFirstUseEver)
        on = on && !IsUsed();
    else if (IsUsedInTurn())
        on = on && !ExclamationMarkOnFirstUseOnly;
    ExclamationMark->Turn(on);
}

void BuildingController::MakeBuiltWorkingOrApplyLevel() {
    // Raises no status event, and the next StatusRefresh sees no change either, as it compares
    // with the state set here.
    if (state_ == BuildingState::Built) state_ = BuildingState::Working;
    if (levelsPending_ > 0) {
        // Pending levels are applied together: level 1 with two pending becomes level 3 with none.
        // This does not depend on the state change above.
        level_ += levelsPending_;
        levelsPending_ = 0;
        if (LevelCounter) LevelCounter->Refresh(level_);
    }
    // Looks() is not needed: neither tint changes between Built and Working, so the two marks are
    // all that is left to update.
    ExclamationMarkRefresh();
    if (PendingMark) PendingMark->SetActive(state_ == BuildingState::Built);
}

void BuildingController::LevelPendingUp() {
    // Counted before the event, so a listener that reads LevelIncludePending() already sees the
    // new level. The event is the one raised when the building is built, with the same sender.
    ++levelsPending_;
    if (OnBuildingBuiltOrUpgradeEvent) OnBuildingBuiltOrUpgradeEvent->Trigger(&Object());
}

void BuildingController::LevelPendingDown() {
    // Meant to take back one earlier LevelPendingUp; the count is not checked against zero. It is
    // lowered before the revoke event, so listeners see the level without the placement.
    --levelsPending_;
    if (OnBuildingUpgradeRevokeEvent) OnBuildingUpgradeRevokeEvent->Trigger(&Object());
}

bool BuildingController::IsBuildingInitiallyBuilt() const { return Boxes().empty(); }

BuildingShapeController* BuildingController::RetrieveBuildingShapeController() const {
    return Object().GetComponentInChildren<BuildingShapeController>(true);
}

std::vector<BuildingShape*> BuildingController::RetrieveBlueprints() const {
    return Object().GetComponentsInChildren<BuildingShape>(true);
}

bool BuildingController::IsBlueprintEmpty() const {
    // Judges by the first shape controller alone; further ones are not looked at.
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
    // Stops at the shorter list: with three shapes and two records, the third shape keeps the
    // state its template gave it.
    for (std::size_t k = 0; k < shapes.size() && k < data.Shapes.size(); ++k) {
        shapes[k]->ParentBuilding = this;
        shapes[k]->RestoreShape(data.Shapes[k]);
        shapes[k]->StatusRefresh();
    }
}

namespace {
// A missing ability answers like one that refuses: callbackCancel runs before this returns false.
// A caller that continues its work in callbackCancel must not continue again on the false result.
bool AbilityTrigger(BuildingAbilityHook* ability, std::function<void()> callbackOk,
                    std::function<void()> callbackCancel) {
    if (ability) return ability->Trigger(std::move(callbackOk), std::move(callbackCancel));
    if (callbackCancel) callbackCancel();
    return false;
}
}  // namespace

bool BuildingController::PreRollAbilityTrigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) {
    return AbilityTrigger(ModalAbility(BuildingAbilityStage::PreRoll), std::move(callbackOk), std::move(callbackCancel));
}

bool BuildingController::PostRollAbilityTrigger(std::function<void()> callbackOk, std::function<void()> callbackCancel) {
    return AbilityTrigger(ModalAbility(BuildingAbilityStage::PostRoll), std::move(callbackOk), std::move(callbackCancel));
}

bool BuildingController::PreTokenSelectAbilityTrigger(std::function<void()> callbackOk,
                                                      std::function<void()> callbackCancel) {
    return AbilityTrigger(ModalAbility(BuildingAbilityStage::PreTokenSelect), std::move(callbackOk),
                          std::move(callbackCancel));
}

bool BuildingController::PopupShow(std::function<void()> onOk, std::function<void()> onCancel,
                                   std::function<void()> onYes, std::function<void()> onNo) {
    SceneObject* popup = Popup();
    PopupsManager* manager = PopupsManager::Instance(GetEngine());
    // Unlike the ability triggers, a false here runs none of the callbacks; they are dropped, and
    // the caller has to go on by itself.
    if (!popup || !manager || !popup->GetComponent<rh::Popup>()) return false;
    manager->ShowPopup(*popup, std::move(onOk), std::move(onCancel), std::move(onYes), std::move(onNo));
    return true;
}

bool BuildingController::PopupShowQuestion(std::function<void()> onOk, std::function<void()> onCancel,
                                           std::function<void()> onYes, std::function<void()> onNo) {
    SceneObject* popup = Popup();
    PopupsManager* manager = PopupsManager::Instance(GetEngine());
    if (!popup || !manager || !popup->GetComponent<rh::Popup>()) return false;
    manager->ShowPopup(*popup, PopupType::YesNo, std::move(onOk), std::move(onCancel), std::move(onYes),
                       std::move(onNo));
    return true;
}

bool BuildingController::PopupShowNoButtons(std::function<void()> onOk, std::function<void()> onCancel,
                                            std::function<void()> onYes, std::function<void()> onNo) {
    SceneObject* popup = Popup();
    PopupsManager* manager = PopupsManager::Instance(GetEngine());
    if (!popup || !manager || !popup->GetComponent<rh::Popup>()) return false;
    manager->ShowPopup(*popup, PopupType::NoButtons, std::move(onOk), std::move(onCancel), std::move(onYes),
                       std::move(onNo));
    return true;
}

bool BuildingController::OnTap() {
    const EmpireServices& empire = EmpireOf(*this);
    if (!empire.IsInteractable() || empire.StageIsDone()) return false;
    // Tested before the tap sound, so a tap refused here stays silent.
    if (PopupsManager::ActivePopupIn(GetEngine()) || !Popup() || !PopupsManager::Instance(GetEngine())) return false;
    PlayUiSound(GetEngine(), "tap");
    PopupShow();
    return true;
}

void BuildingController::Tapped() { OnTap(); }

BuildingSaveData BuildingController::GenerateSaveDataBuilding() const {
    BuildingSaveData data;
    data.Set(GenerateSaveData());
    data.State = static_cast<std::int32_t>(state_);
    data.Level = level_;
    data.LevelsPending = levelsPending_;
    // Without a popup there is no storage, and the record's Storage is left unset; RestoreBuilding
    // tests for that.
    if (storage_) data.Storage = storage_->GenerateSaveData();
    const auto& all = Boxes();
    data.Boxes.reserve(all.size());
    for (const BuildingBox* box : all) data.Boxes.push_back(box->GenerateSaveDataBox());
    ShapesSave(data);
    // Written only when some ability has a record: saves of buildings whose abilities keep
    // nothing stay as they were before abilities existed.
    std::vector<std::unique_ptr<BuildingAbilitySaveData>> records;
    bool anyRecord = false;
    for (const BuildingAbilityHook* ability : Abilities()) {
        // Empty pointers are kept so that positions match Abilities(): if only the second of three
        // abilities saves, the list is empty, record, empty.
        records.push_back(ability->GenerateSaveData());
        anyRecord = anyRecord || records.back();
    }
    if (anyRecord) data.Abilities = std::move(records);
    return data;
}

void BuildingController::RestoreBuilding(const BuildingSaveData& data) {
    Restore(data);
    // Set directly, without announcements. A later StatusRefresh compares with this state, so a
    // building saved as Built with all its boxes paid does not play its build sound or raise its
    // events again.
    state_ = static_cast<BuildingState>(data.State);
    level_ = data.Level;
    levelsPending_ = data.LevelsPending;
    // Must come before the storage is restored, because storage_ is only found while the popup is
    // built.
    PopupBuild(false);
    if (storage_ && data.Storage) storage_->Restore(*data.Storage);
    const std::vector<BuildingBox*>& boxes = Boxes();
    for (std::size_t k = 0; k < boxes.size() && k < data.Boxes.size(); ++k) boxes[k]->RestoreBox(data.Boxes[k]);
    ShapesRestore(data);
    // Entry k belongs to ability k; an ability beyond the saved entries starts afresh.
    const std::vector<BuildingAbilityHook*> abilities = Abilities();
    // Runs over all abilities, not just those with an entry, so each gets a Restore call; when the
    // save has no ability list, each receives nullptr.
    for (std::size_t k = 0; k < abilities.size(); ++k)
        abilities[k]->Restore(data.Abilities && k < data.Abilities->size() ? (*data.Abilities)[k].get() : nullptr);
}

void BuildingController::Awake() {
    Boxes();
    ShapesHook();
}

// The first refresh, after Awake has collected the boxes and given the shapes their building. A
// new building without boxes starts working here.
void BuildingController::Start() { StatusRefresh(); }

}  // namespace rh
