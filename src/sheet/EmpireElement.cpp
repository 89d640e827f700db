/*
 * Holds what sheet elements share: usage counters, a registry id, the template they came from, a
 * saved position and a tap listener. The counters and the id travel through GenerateSaveData and
 * Restore, so an element comes back under the id that commands know it by. The position is saved
 * only when it differs from the one noted in OnBuilt, and Restore falls back on that note. The tap
 * listener lives from OnEnable to OnDisable and leads to the virtual Tapped.
 */
#include "sheet/EmpireElement.h"

#include <algorithm>

#include "commands/CommandsManager.h"
#include "commands/EmpireServices.h"
#include "platform/events/GameEvent.h"
#include "platform/scene/SceneObject.h"
#include "shell/TouchFingerTap.h"
#include "shell/TutorialHost.h"

namespace rh {

void EmpireElement::UsageIncrease() {
    // Both counters change before the event, so its listeners already read the new values.
    ++usageCounter_;
    ++usagePerTurnCounter_;
    if (OnUseEvent) OnUseEvent->Trigger(&Object());
}

void EmpireElement::UsageDecrease() {
    --usageCounter_;
    --usagePerTurnCounter_;
    if (OnRevokeEvent) OnRevokeEvent->Trigger(&Object());
}

void EmpireElement::UsageReset() {
    usageCounter_ = 0;
    usagePerTurnCounter_ = 0;
}

void EmpireElement::OnBuilt() {
    builtPosition_ = Object().localPosition;
    builtPositionKnown_ = true;
}

// Leaving the position out means that Restore uses whatever the template gives at load time, not a
// copy frozen in the save.
void EmpireElement::SavePosition(EmpireElementSaveData& data, Vec3 position) const {
    // Exact comparison: a position nothing moved keeps the template's very bits.
    if (builtPositionKnown_ && position == builtPosition_) data.Position.reset();
    else data.Position = std::vector<float>{position.x, position.y, position.z};
}

EmpireElementSaveData EmpireElement::GenerateSaveData() const {
    EmpireElementSaveData data;
    SavePosition(data, Object().localPosition);
    data.ID = id_;
    data.UsageCounter = usageCounter_;
    data.UsagePerTurnCounter = usagePerTurnCounter_;
    data.TemplateId = templateId_;
    data.TemplateLibraryId = templateLibraryId_;
    return data;
}

void EmpireElement::Restore(const EmpireElementSaveData& data) {
    if (data.Position) {
        // A record with fewer than three coordinates keeps the missing ones at zero.
        const std::vector<float>& stored = *data.Position;
        Vec3 p{};
        if (!stored.empty()) p.x = stored[0];
        if (stored.size() > 1) p.y = stored[1];
        if (stored.size() > 2) p.z = stored[2];
        Object().localPosition = p;
    } else if (builtPositionKnown_) {
        Object().localPosition = builtPosition_;
    }
    // The id is only stored here, not entered in the registry. Since Register returns at once for
    // an id of 0 or more, it will not replace this one.
    id_ = data.ID;
    usageCounter_ = data.UsageCounter;
    usagePerTurnCounter_ = data.UsagePerTurnCounter;
    templateId_ = data.TemplateId;
    templateLibraryId_ = data.TemplateLibraryId;
}

void EmpireElement::Register() {
    if (id_ >= 0) return;
    // The id stays negative here, so a later call can still register the element.
    if (EmpireOf(*this).Active() == nullptr) return;
    id_ = EmpireOf(*this).ElementRegister(*this);
}

void EmpireElement::Unregister() {
    EmpireOf(*this).ElementUnregister(*this);
    id_ = -1;
}

void EmpireElement::TemplateInfoSet(std::int32_t templateId, std::int32_t templateLibraryId) {
    templateId_ = templateId;
    templateLibraryId_ = templateLibraryId;
}

bool EmpireElement::IsLockedInTutorial(bool tutorialEnabled, int currentStep, const std::vector<int>& unlockedSteps) {
    if (!tutorialEnabled) return false;
    // With unlocked steps 3 and 5, step 4 is not found and the element is locked, while step 5
    // leaves it open. An empty list never contains the step, so it locks every time.
    return std::find(unlockedSteps.begin(), unlockedSteps.end(), currentStep) == unlockedSteps.end();
}

bool EmpireElement::isLockedInTutorial() const {
    // One lookup of the tutorial for both questions (asked at every box's refresh).
    const TutorialHost* host = TutorialHost::Of(GetEngine());
    const bool running = host && host->IsRunning();
    return IsLockedInTutorial(running, running ? host->CurrentStep() : -1, TutorialUnlockedInSteps);
}

void EmpireElement::OnEnable() {
    if (auto* tap = GetComponent<TouchFingerTap>()) {
        // The listener captures this element, so OnDisable has to remove it. Without a detector
        // the id stays 0 and OnDisable has nothing to do.
        tapListener_ = tap->OnTapped.AddListener([this](const ActionArgs&) { Tapped(); });
    }
}

void EmpireElement::OnDisable() {
    // A detector already gone takes its listener list with it.
    if (tapListener_ == 0) return;
    if (auto* tap = GetComponent<TouchFingerTap>()) tap->OnTapped.RemoveListener(tapListener_);
    // Clearing the id keeps a second disable from removing a listener by an outdated id.
    tapListener_ = 0;
}

std::string EmpireElement::RegistryName() const { return Object().Name(); }

}  // namespace rh
