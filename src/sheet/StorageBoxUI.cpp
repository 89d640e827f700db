/*
 * Turns the state of a box's inner boxes into its used mark, points and images. AvailabilityTest
 * updates the tier flag and then runs StatusRefresh, which refreshes the inner boxes, scores on a
 * change of the used mark and ends in Looks. Inner boxes ask back through IsAvailable, so the flag
 * must be current before they refresh.
 */
#include "sheet/StorageBoxUI.h"

#include <algorithm>

#include "commands/EmpireServices.h"
#include "platform/events/GameEvent.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "sheet/BuildingStorage.h"
#include "sheet/ElementColor.h"
#include "sheet/InnerBox.h"
#include "shell/TutorialHost.h"

namespace rh {

namespace {
}  // namespace

const std::vector<InnerBox*>& StorageBoxUI::InnerBoxes() const {
    // The flag, not an empty list, marks the search as done, so a box without inner boxes is
    // searched once too. Children added later are not picked up.
    if (!innerBoxesCollected_) {
        innerBoxesCollected_ = true;
        innerBoxes_ = Object().GetComponentsInChildren<InnerBox>(true);
        for (InnerBox* inner : innerBoxes_) inner->ParentBox = const_cast<StorageBoxUI*>(this);
    }
    return innerBoxes_;
}

void StorageBoxUI::Awake() { InnerBoxes(); }

void StorageBoxUI::OnEnable() { AvailabilityTest(); }

bool StorageBoxUI::IsAvailableFor(bool tutorialEnabled, int currentStep, const std::vector<int>& unlockedSteps,
                                  bool tierAvailable) {
    // In the tutorial the tier is ignored: with steps {3, 4}, step 4 opens the box even if its
    // tier is closed, and an empty list keeps it shut.
    if (!tutorialEnabled) return tierAvailable;
    return std::find(unlockedSteps.begin(), unlockedSteps.end(), currentStep) != unlockedSteps.end();
}

bool StorageBoxUI::IsAvailable() const {
    // One lookup of the tutorial serves the three questions (every inner box's refresh asks).
    const TutorialHost* host = TutorialHost::Of(GetEngine());
    // The script opens the storages as a whole before any box's own steps count.
    if (host && !host->IsStorageOpen()) return false;
    const bool running = host && host->IsRunning();
    return IsAvailableFor(running, running ? host->CurrentStep() : -1, TutorialUnlockedInSteps, isAvailable_);
}

std::string StorageBoxUI::GetName() const { return Object().Name(); }

bool StorageBoxUI::TierOpen() const { return ParentStorage && ParentStorage->HighestAvailableTier >= Tier; }

void StorageBoxUI::AvailabilityTest() { AvailabilityTestReport(); }

bool StorageBoxUI::AvailabilityTestReport() {
    isAvailable_ = TierOpen();
    return StatusRefreshReport();
}

void StorageBoxUI::StatusRefresh() { StatusRefreshReport(); }

bool StorageBoxUI::StatusRefreshReport() {
    const auto [anyEgible, allUsed] = InnerBox::RefreshAll(InnerBoxes());
    isEgible_ = isAvailable_ && !allUsed && anyEgible;
    // Acting only on a difference keeps repeated refreshes from scoring twice: counter 0 with all
    // paid becomes 1 and gains the points, and the next refresh finds no change.
    const bool changed = allUsed != IsUsed();
    if (changed) {
        if (usageCounter_ != 0) {
            // The last payment was undone; its snapshot already took the points back.
            usageCounter_ = 0;
        } else {
            usageCounter_ = 1;
            EmpireOf(*this).VPGain(VictoryPoints, false);
            TutorialHost::Cue(GetEngine(), PlayCue::StorageBoxFilled);
        }
        // The counter already holds its new value here, while the images change only afterwards in
        // Looks.
        if (OnStatusChangeEvent) OnStatusChangeEvent->Trigger(&Object());
    }
    Looks(allUsed);
    return changed;
}

void StorageBoxUI::Looks(bool allUsed) {
    if (BackgroundActive) BackgroundActive->Object().SetActive(isEgible_);
    if (BackgroundInactive) BackgroundInactive->Object().SetActive(!isEgible_);
    const bool showVp = !allUsed && VictoryPoints > 0;
    if (Background) Background->Object().SetActive(showVp);
    if (VPIcon) {
        VPIcon->Object().SetActive(showVp);
        if (showVp && VpCounterColor) VPIcon->color = VpCounterColor->Color(isEgible_);
    }
    if (VPCounter) {
        VPCounter->Object().SetActive(showVp);
        if (showVp) {
            VPCounter->SetText(std::to_string(VictoryPoints));
            if (VpCounterTxtColor) VPCounter->color = VpCounterTxtColor->Color(isEgible_);
        }
    }
}

StorageBoxSaveData StorageBoxUI::GenerateSaveData() const {
    StorageBoxSaveData data;
    data.IsAvailable = isAvailable_;
    data.UsageCounter = usageCounter_;
    const auto& all = InnerBoxes();
    data.InnerBoxes.reserve(all.size());
    for (const InnerBox* inner : all) data.InnerBoxes.push_back(inner->GenerateSaveDataInner());
    return data;
}

// Puts the counter back directly, without points or event, so a box saved as used does not score
// again at the next refresh. Inner boxes are matched by position, and surplus entries on either
// side are skipped.
void StorageBoxUI::Restore(const StorageBoxSaveData& data) {
    isAvailable_ = data.IsAvailable;
    usageCounter_ = data.UsageCounter;
    const std::vector<InnerBox*>& inner = InnerBoxes();
    for (std::size_t k = 0; k < inner.size() && k < data.InnerBoxes.size(); ++k) inner[k]->RestoreInner(data.InnerBoxes[k]);
}

}  // namespace rh
