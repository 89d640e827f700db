#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "sheet/BuildingStorageSaveData.h"
#include "sheet/IAvailable.h"

namespace rh {

class BuildingStorage;
class ElementColor;
class GameEvent;
class Image;
class InnerBox;
class Label;

/// One box of a building's storage, in the building's popup: some inner boxes paid with
/// resources and peons of the village sheet. Its tier opens when every box of the lower tiers
/// is used; once all its inner boxes are paid it is used and scores VictoryPoints.
///
/// Not an element: its state follows its inner boxes. The points are granted by StatusRefresh,
/// after the payment's treasury snapshot, so undoing the payment takes them back; the refresh
/// that sees an undone payment only clears the used mark.
class StorageBoxUI : public Component, public IAvailable {
public:
    // --- set in the assets ---------------------------------------------------------------------
    /// Tutorial steps in which the box may be used (whatever its tier).
    std::vector<int> TutorialUnlockedInSteps;
    std::int32_t VictoryPoints = 0;
    std::int32_t Tier = 0;
    /// Shown while the box is eligible / not eligible; optional.
    rh::Image* BackgroundActive = nullptr;
    rh::Image* BackgroundInactive = nullptr;
    const ElementColor* VpCounterColor = nullptr;
    const ElementColor* VpCounterTxtColor = nullptr;
    rh::Label* VPCounter = nullptr;
    rh::Image* VPIcon = nullptr;
    rh::Image* Background = nullptr;
    /// Raised (sender: this object) when the box becomes used or not.
    GameEvent* OnStatusChangeEvent = nullptr;

    /// Set by the storage that holds it.
    BuildingStorage* ParentStorage = nullptr;

    bool IsUsed() const { return usageCounter_ > 0; }
    bool IsEgible() const { return isEgible_; }
    std::int32_t UsageCounter() const { return usageCounter_; }
    /// Whether the tier is open (the last AvailabilityTest), tutorial aside.
    bool IsTierAvailable() const { return isAvailable_; }
    /// Every InnerBox under the box, inactive ones included, in hierarchy order; each has
    /// this box as its ParentBox.
    const std::vector<InnerBox*>& InnerBoxes() const;

    /// What the inner boxes ask: in the tutorial game, whether the script has opened the
    /// storages and the current step is one of TutorialUnlockedInSteps; otherwise whether the
    /// tier is open.
    bool IsAvailable() const override;
    std::string GetName() const override;
    /// The rule of IsAvailable, for a given tutorial state.
    static bool IsAvailableFor(bool tutorialEnabled, int currentStep, const std::vector<int>& unlockedSteps,
                               bool tierAvailable);

    /// The tier is open when the storage's highest available tier reaches it; then refreshes.
    void AvailabilityTest();
    void StatusRefresh();
    /// StatusRefresh / AvailabilityTest, telling whether the box became used or not used
    /// (which scores or takes back its points and raises OnStatusChangeEvent).
    bool StatusRefreshReport();
    bool AvailabilityTestReport();
    /// Whether AvailabilityTest would change the tier flag now.
    bool AvailabilityWouldChange() const { return TierOpen() != isAvailable_; }

    StorageBoxSaveData GenerateSaveData() const;
    void Restore(const StorageBoxSaveData& data);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Looks(bool allUsed);
    bool TierOpen() const;

    mutable std::vector<InnerBox*> innerBoxes_;
    mutable bool innerBoxesCollected_ = false;
    bool isAvailable_ = false;
    bool isEgible_ = false;
    std::int32_t usageCounter_ = 0;
};

}  // namespace rh
